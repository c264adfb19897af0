// The settings of one server process, read from its environment. server/README.md lists them.
'use strict';

const MOUNT_PATH = '/api';

function isLoopback(hostname) {
  return hostname === 'localhost' || hostname === '[::1]' || /^127(\.\d{1,3}){3}$/.test(hostname);
}

/** Keys and tokens travel to these addresses, so they must be https unless they stay on this machine. */
function secureAddress(name, text) {
  const url = URL.canParse(text) ? new URL(text) : null;
  if (url?.protocol === 'https:' || (url?.protocol === 'http:' && isLoopback(url.hostname))) return text;
  throw new Error(`${name} must be an https address (http only on loopback)`);
}

function portOf(name, text) {
  const port = Number(text);
  if (!Number.isInteger(port) || port < 1 || port > 65535) throw new Error(`${name} is not a port number`);
  return port;
}

/** A listener that speaks https itself, beside the plain one on loopback, for a host without a proxy. */
function httpsListener(env) {
  const names = ['HTTPS_PORT', 'HTTPS_CERTIFICATE', 'HTTPS_KEY'];
  const given = names.filter((name) => env[name]);
  if (given.length === 0) return undefined;
  if (given.length < names.length) throw new Error(`${names.join(', ')} go together`);
  return {
    host: env.HTTPS_HOST || '0.0.0.0',
    port: portOf('HTTPS_PORT', env.HTTPS_PORT),
    certificateFile: env.HTTPS_CERTIFICATE,
    keyFile: env.HTTPS_KEY,
  };
}

function testDay(text) {
  if (!/^\d{4}-\d\d-\d\d$/.test(text) || Number.isNaN(Date.parse(text))) throw new Error('TEST_TODAY is not a day');
  return Date.parse(text);
}

function readConfig(env) {
  const required = (name) => {
    if (!env[name]) throw new Error(`${name} is not set`);
    return env[name];
  };
  const port = portOf('PORT', required('PORT'));
  const localUrl = `http://127.0.0.1:${port}${MOUNT_PATH}`;
  return {
    host: env.LISTEN_HOST || '127.0.0.1',
    port,
    https: httpsListener(env),
    localUrl,
    publicUrl: secureAddress('PUBLIC_URL', env.PUBLIC_URL || localUrl).replace(/\/$/, ''),
    databaseUrl: required('DATABASE_URL'),
    dataFolder: required('DATA_FOLDER'),
    appId: env.APP_ID || 'parse-server',
    masterKey: required('MASTER_KEY'),
    clientKey: required('CLIENT_KEY'),
    relaySecret: env.RELAY_SECRET,
    socialAddress: env.SOCIAL_ADDRESS && secureAddress('SOCIAL_ADDRESS', env.SOCIAL_ADDRESS),
    socialAppId: env.SOCIAL_APP_ID,
    // The reverse proxy whose "X-Forwarded-For" names the player's address: addresses or subnets, comma-separated.
    trustedProxy: env.TRUSTED_PROXY || false,
    // For tests whose devices live on a fixed day: the rules of the daily tables take it as today.
    testToday: env.TEST_TODAY && testDay(env.TEST_TODAY),
  };
}

module.exports = { MOUNT_PATH, httpsListener, readConfig };
