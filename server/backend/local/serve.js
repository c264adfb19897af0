// Starts the local services in a data folder, keeps them running, and stops them on SIGTERM. See scripts/serve.
// With --public HOST, other machines reach the backend (and, when asked, the stand-in network) over https, and the
// relay; the database, the plain listeners and the master key stay on loopback.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { parseArgs } = require('node:util');
const { DataFolder } = require('./dataFolder');
const { Cluster } = require('./cluster');
const { EVERY_ADDRESS, PublicHost } = require('./publicHost');
const { Service, waitUntil } = require('./service');

const APP_ID = 'parse-server';
const ANALYTICS_APP_ID = 'pellan';
const SOCIAL_APP_ID = 'lumigrid';
const SERVICE_NAMES = ['database', 'backend', 'social', 'relay', 'analytics'];
const USAGE =
  'usage: scripts/serve --data DIR [--analytics] [--public HOST [--certificate FILE --key FILE] [--public-test-accounts]]' +
  ' [--today YYYY-MM-DD]';

const services = [];
let folder;
let stopping = false;

async function stop(exitCode) {
  if (stopping) return;
  stopping = true;
  folder?.remove('settings.json');
  for (const service of services.reverse()) await service.stop();
  process.exit(exitCode);
}

function fail(error) {
  if (!stopping) console.error(`serve: ${error.message}`);
  stop(1);
}

// Its ports are held until then.
async function start(name, launch) {
  await folder.releasePort(name);
  await folder.releasePort(`${name}Public`);
  if (stopping) return;
  services.push(new Service(name, launch, folder.file(`logs/${name}.log`), fail));
}

function startScript(name, script, env) {
  return start(name, {
    program: process.execPath,
    args: [path.join(__dirname, script)],
    env: { NODE_ENV: 'production', ...env },
  });
}

const answers = (url) => () =>
  fetch(url, { signal: AbortSignal.timeout(2000) }).then(
    (reply) => reply.ok,
    () => false,
  );

// Each of the following starts one service and answers its settings once it is up.

async function startSocialNetwork({ keys, ports, socialAddress, exposed }) {
  const open = exposed?.openTestAccounts;
  await startScript('social', 'socialNetwork.js', {
    PORT: ports.social,
    APP_ID: SOCIAL_APP_ID,
    TOKEN_SECRET: keys.socialSecret,
    ...(open && { ...exposed.httpsEnv(ports, 'social'), PUBLIC_HOST: exposed.host }),
  });
  await waitUntil('the social network', answers(`${socialAddress}health`));
  if (!exposed) return { socialAddress, socialAppId: SOCIAL_APP_ID };
  if (!open) return {};
  const address = exposed.address(ports, 'social');
  await waitUntil('the social network over https', exposed.answers(`${address}health`));
  return { socialAddress: address, socialAppId: SOCIAL_APP_ID };
}

async function startBackend({ keys, ports, cluster, socialAddress, exposed, today }) {
  const localRoot = `http://127.0.0.1:${ports.backend}/api/`;
  const prefixRoot = exposed ? exposed.address(ports, 'backend', '/api/') : localRoot;
  await startScript('backend', '../main.js', {
    PORT: ports.backend,
    ...(exposed && { ...exposed.httpsEnv(ports, 'backend'), PUBLIC_URL: prefixRoot }),
    DATABASE_URL: cluster.url(),
    DATA_FOLDER: folder.path,
    APP_ID,
    MASTER_KEY: keys.masterKey,
    CLIENT_KEY: keys.restApiKey,
    RELAY_SECRET: keys.relaySecret,
    SOCIAL_ADDRESS: socialAddress,
    SOCIAL_APP_ID,
    ...(today && { TEST_TODAY: today }),
  });
  await waitUntil('the backend', answers(`${localRoot}health`));
  if (exposed) await waitUntil('the backend over https', exposed.answers(`${prefixRoot}health`));
  return { prefixRoot, parseAppId: APP_ID, restApiKey: keys.restApiKey };
}

async function startAnalytics({ keys, ports, cluster, exposed }) {
  const localRoot = `http://127.0.0.1:${ports.analytics}/api/`;
  const pellanServer = exposed ? exposed.address(ports, 'analytics', '/api/') : localRoot;
  await cluster.createDatabase('analytics');
  await startScript('analytics', '../analytics.js', {
    PORT: ports.analytics,
    ...(exposed && { ...exposed.httpsEnv(ports, 'analytics'), PUBLIC_URL: pellanServer }),
    DATABASE_URL: cluster.url('analytics'),
    DATA_FOLDER: folder.file('analytics'),
    APP_ID: ANALYTICS_APP_ID,
    MASTER_KEY: keys.analyticsMasterKey,
    CLIENT_KEY: keys.analyticsClientKey,
  });
  await waitUntil('the analytics service', answers(`${localRoot}health`));
  if (exposed) await waitUntil('the analytics service over https', exposed.answers(`${pellanServer}health`));
  return { pellanServer, pellanAppId: ANALYTICS_APP_ID, pellanClientKey: keys.analyticsClientKey };
}

async function startRelay({ keys, ports, exposed }) {
  const program = path.resolve(process.env.LUMIGRID_BIN ?? '', 'lumigrid-relay');
  if (!fs.existsSync(program)) {
    console.warn('serve: the relay is not built, so there are no live matches');
    return {};
  }
  folder.write('relay.secret', keys.relaySecret);
  folder.remove('relay.port');
  const files = ['--secret-file', folder.file('relay.secret'), '--port-file', folder.file('relay.port')];
  const host = exposed ? EVERY_ADDRESS : '127.0.0.1';
  await start('relay', { program, args: [...files, '--host', host, '--port', String(ports.relay)] });
  await waitUntil('the relay', () => fs.existsSync(folder.file('relay.port')));
  return { chatAddress: `${exposed?.host ?? '127.0.0.1'}:${ports.relay}`, chatAppId: 'lumigrid' };
}

async function main() {
  const text = { type: 'string' };
  const flag = { type: 'boolean' };
  const { values: options } = parseArgs({
    options: {
      data: text,
      analytics: flag,
      public: text,
      certificate: text,
      key: text,
      'public-test-accounts': flag,
      today: text,
    },
  });
  if (!options.data || (!options.public && (options.certificate || options['public-test-accounts']))) {
    throw new Error(USAGE);
  }

  folder = await DataFolder.open(options.data);
  folder.remove('settings.json');
  const exposed = options.public ? new PublicHost(folder, options) : undefined;
  const keys = folder.keys();
  const cluster = new Cluster(folder, keys.databasePassword);
  await cluster.stopLeftovers();
  // Those that other machines reach are held on every address, so that nothing else there has them.
  const open = exposed?.openPorts(options.analytics) ?? [];
  const ports = await folder.reservePorts([...new Set([...SERVICE_NAMES, ...open])], open, EVERY_ADDRESS);
  cluster.listenOn(ports.database);

  // The backend takes a while to load and waits for the database by itself, so everything starts at once.
  const socialAddress = `http://127.0.0.1:${ports.social}/`;
  const context = { keys, ports, cluster, socialAddress, exposed, today: options.today };
  const settings = await Promise.all([
    cluster.create().then(() => start('database', cluster.launch())),
    startBackend(context),
    startSocialNetwork(context),
    startRelay(context),
    options.analytics && startAnalytics(context),
  ]);
  await Promise.all(Object.keys(ports).map((name) => folder.releasePort(name)));
  if (stopping) return;
  const written = Object.assign({}, ...settings, exposed?.pinned && { serverCertificate: exposed.pinned });
  folder.writeJson('settings.json', written);
  console.log(`serve: ready, settings in ${folder.file('settings.json')}`);
  const relayPort = written.chatAddress ? ports.relay : undefined;
  for (const line of exposed?.instructions({ ...ports, relay: relayPort }, folder.file('settings.json')) ?? [])
    console.log(`serve: ${line}`);
}

for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) process.on(signal, () => stop(0));
main().catch(fail);
