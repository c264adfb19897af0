// Starts the local services in a data folder, keeps them running, and stops them on SIGTERM. See scripts/serve.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { parseArgs } = require('node:util');
const { DataFolder } = require('./dataFolder');
const { Cluster } = require('./cluster');
const { Service, waitUntil } = require('./service');

const APP_ID = 'parse-server';
const ANALYTICS_APP_ID = 'pellan';
const SOCIAL_APP_ID = 'lumigrid';
const SERVICE_NAMES = ['database', 'backend', 'social', 'relay', 'analytics'];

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

// Its port is held until then.
async function start(name, launch) {
  await folder.releasePort(name);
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

async function startSocialNetwork({ keys, ports, socialAddress }) {
  await startScript('social', 'socialNetwork.js', {
    PORT: ports.social,
    APP_ID: SOCIAL_APP_ID,
    TOKEN_SECRET: keys.socialSecret,
  });
  await waitUntil('the social network', answers(`${socialAddress}health`));
  return { socialAddress, socialAppId: SOCIAL_APP_ID };
}

async function startBackend({ keys, ports, cluster, socialAddress }) {
  const prefixRoot = `http://127.0.0.1:${ports.backend}/api/`;
  await startScript('backend', '../main.js', {
    PORT: ports.backend,
    DATABASE_URL: cluster.url(),
    DATA_FOLDER: folder.path,
    APP_ID,
    MASTER_KEY: keys.masterKey,
    CLIENT_KEY: keys.restApiKey,
    RELAY_SECRET: keys.relaySecret,
    SOCIAL_ADDRESS: socialAddress,
    SOCIAL_APP_ID,
  });
  await waitUntil('the backend', answers(`${prefixRoot}health`));
  return { prefixRoot, parseAppId: APP_ID, restApiKey: keys.restApiKey };
}

async function startAnalytics({ keys, ports, cluster }) {
  const pellanServer = `http://127.0.0.1:${ports.analytics}/api/`;
  await cluster.createDatabase('analytics');
  await startScript('analytics', '../analytics.js', {
    PORT: ports.analytics,
    DATABASE_URL: cluster.url('analytics'),
    DATA_FOLDER: folder.file('analytics'),
    APP_ID: ANALYTICS_APP_ID,
    MASTER_KEY: keys.analyticsMasterKey,
    CLIENT_KEY: keys.analyticsClientKey,
  });
  await waitUntil('the analytics service', answers(`${pellanServer}health`));
  return { pellanServer, pellanAppId: ANALYTICS_APP_ID, pellanClientKey: keys.analyticsClientKey };
}

async function startRelay({ keys, ports }) {
  const program = path.resolve(process.env.LUMIGRID_BIN ?? '', 'lumigrid-relay');
  if (!fs.existsSync(program)) {
    console.warn('serve: the relay is not built, so there are no live matches');
    return {};
  }
  folder.write('relay.secret', keys.relaySecret);
  folder.remove('relay.port');
  const files = ['--secret-file', folder.file('relay.secret'), '--port-file', folder.file('relay.port')];
  await start('relay', { program, args: [...files, '--host', '127.0.0.1', '--port', String(ports.relay)] });
  await waitUntil('the relay', () => fs.existsSync(folder.file('relay.port')));
  return { chatAddress: `127.0.0.1:${ports.relay}`, chatAppId: 'lumigrid' };
}

async function main() {
  const { values: options } = parseArgs({ options: { data: { type: 'string' }, analytics: { type: 'boolean' } } });
  if (!options.data) throw new Error('usage: scripts/serve --data DIR [--analytics]');

  folder = await DataFolder.open(options.data);
  folder.remove('settings.json');
  const keys = folder.keys();
  const cluster = new Cluster(folder, keys.databasePassword);
  await cluster.stopLeftovers();
  const ports = await folder.reservePorts(SERVICE_NAMES);
  cluster.listenOn(ports.database);

  // The backend takes a while to load and waits for the database by itself, so everything starts at once.
  const context = { keys, ports, cluster, socialAddress: `http://127.0.0.1:${ports.social}/` };
  const settings = await Promise.all([
    cluster.create().then(() => start('database', cluster.launch())),
    startBackend(context),
    startSocialNetwork(context),
    startRelay(context),
    options.analytics && startAnalytics(context),
  ]);
  await Promise.all(SERVICE_NAMES.map((name) => folder.releasePort(name)));
  if (stopping) return;
  folder.writeJson('settings.json', Object.assign({}, ...settings));
  console.log(`serve: ready, settings in ${folder.file('settings.json')}`);
}

for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) process.on(signal, () => stop(0));
main().catch(fail);
