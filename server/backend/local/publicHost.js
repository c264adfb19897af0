// What `scripts/serve --public HOST` changes: which services other machines reach, where, and with which certificate.
'use strict';

const fs = require('node:fs');
const https = require('node:https');
const net = require('node:net');
const path = require('node:path');
const tls = require('node:tls');
const { execFileSync } = require('node:child_process');

const EVERY_ADDRESS = '0.0.0.0';
const CERTIFICATE_DAYS = 3650;
const HOST_NAME = /^(?=.{1,253}$)([a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?\.)*[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$/i;
const CHECK_TIMEOUT_MS = 2000;

function checkHost(host) {
  if (net.isIP(host) === 6) throw new Error('--public takes a host name or an IPv4 address; the relay speaks IPv4');
  if (net.isIP(host) !== 4 && !HOST_NAME.test(host)) throw new Error(`--public ${host} is not a host name or address`);
  return host;
}

/** A self-signed certificate for `host`, made at the first start and kept while the host stays the same. */
function ownCertificate(folder, host) {
  const base = folder.file(`certificates/${host}`);
  const files = { certificateFile: `${base}.pem`, keyFile: `${base}.key` };
  if (fs.existsSync(files.certificateFile) && fs.existsSync(files.keyFile)) return files;
  fs.mkdirSync(path.dirname(base), { recursive: true, mode: 0o700 });
  const name = net.isIP(host) ? `IP:${host}` : `DNS:${host}`;
  const drafts = { certificateFile: `${base}.pem.new`, keyFile: `${base}.key.new` };
  execFileSync(
    'openssl',
    [
      ...['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes'],
      ...['-days', String(CERTIFICATE_DAYS), '-subj', `/CN=${host}`, '-addext', `subjectAltName=${name}`],
      ...['-keyout', drafts.keyFile, '-out', drafts.certificateFile],
    ],
    { stdio: ['ignore', 'ignore', 'pipe'] },
  );
  fs.chmodSync(drafts.keyFile, 0o600);
  // The key first: a certificate found on disk always has its key beside it.
  fs.renameSync(drafts.keyFile, files.keyFile);
  fs.renameSync(drafts.certificateFile, files.certificateFile);
  return files;
}

class PublicHost {
  /**
   * `options` are those of scripts/serve. A certificate given with --certificate and --key must be one that the
   * other machines trust already; the one made here is pinned in the settings instead.
   */
  constructor(folder, options) {
    this.host = checkHost(options.public);
    this.openTestAccounts = Boolean(options['public-test-accounts']);
    if (Boolean(options.certificate) !== Boolean(options.key)) throw new Error('--certificate and --key go together');
    if (options.certificate) {
      this.certificateFile = path.resolve(options.certificate);
      this.keyFile = path.resolve(options.key);
      for (const file of [this.certificateFile, this.keyFile]) fs.accessSync(file, fs.constants.R_OK);
    } else {
      Object.assign(this, ownCertificate(folder, this.host));
      this.pinned = fs.readFileSync(this.certificateFile, 'utf8');
    }
  }

  /** The ports that listen on every address: the relay's, and an https one for each web service that is open. */
  openPorts(withAnalytics) {
    const web = ['backend', ...(this.openTestAccounts ? ['social'] : []), ...(withAnalytics ? ['analytics'] : [])];
    return ['relay', ...web.map((service) => `${service}Public`)];
  }

  /** The environment that makes a web service listen over https on its public port. */
  httpsEnv(ports, service) {
    return {
      HTTPS_HOST: EVERY_ADDRESS,
      HTTPS_PORT: ports[`${service}Public`],
      HTTPS_CERTIFICATE: this.certificateFile,
      HTTPS_KEY: this.keyFile,
    };
  }

  address(ports, service, suffix = '/') {
    return `https://${this.host}:${ports[`${service}Public`]}${suffix}`;
  }

  /** Whether `url`, a public address of ours, answers over https with the certificate that the settings pin. */
  answers(url) {
    const { port, pathname } = new URL(url);
    // Asked on loopback, so that a host behind a router can check itself; the certificate must name the host.
    const request = {
      host: '127.0.0.1',
      port,
      path: pathname,
      servername: net.isIP(this.host) ? undefined : this.host,
      ...(this.pinned
        ? { ca: this.pinned, checkServerIdentity: (_, certificate) => tls.checkServerIdentity(this.host, certificate) }
        : { rejectUnauthorized: false }),
      timeout: CHECK_TIMEOUT_MS,
    };
    return () =>
      new Promise((resolve) => {
        https
          .get(request, (reply) => {
            reply.resume();
            resolve(reply.statusCode === 200);
          })
          .on('error', () => resolve(false))
          .on('timeout', function timedOut() {
            this.destroy();
          });
      });
  }

  /** What the host reads once everything is up. */
  instructions(ports, settingsFile) {
    const tcp = [['backend', 'backend']];
    if (this.openTestAccounts) tcp.push(['social', 'social network']);
    if (ports.analyticsPublic) tcp.push(['analytics', 'analytics']);
    const listed = tcp.map(([service, label]) => `${ports[`${service}Public`]} (${label})`).join(', ');
    const relay = ports.relay ? ` and UDP ${ports.relay} (relay)` : '';
    return [
      `other machines reach ${this.host} on TCP ${listed}${relay}: open these ports to them`,
      `on the other machine, copy ${settingsFile} into a checkout of the game and run: scripts/play --settings settings.json`,
      ...(this.openTestAccounts ? [] : ['the stand-in social network stays on this machine (--public-test-accounts opens it)']),
    ];
  }
}

module.exports = { EVERY_ADDRESS, PublicHost };
