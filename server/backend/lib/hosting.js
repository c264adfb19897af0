// What both services share: starting parse-server, listening, and ending the process.
'use strict';

// parse-server opens log files in the working directory as soon as it is loaded. We log to the standard output only.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';

const fs = require('node:fs');
const https = require('node:https');
const { once } = require('node:events');
const express = require('express');
const FileSystemAdapter = require('@parse/fs-files-adapter');
const { ParseServer } = require('parse-server');
const { MOUNT_PATH } = require('./config');
const { answerError } = require('./errors');

const KEEP_ALIVE_MS = 75_000;
// A connection that sends no request for this long is closed; a request of the game's takes a second or two.
const IDLE_MS = 20_000;
// Players behind one carrier's address share it, a flood from one address does not take the rest.
const CONNECTIONS_PER_ADDRESS = 64;
// The database pools, the files being read and written, and the log need descriptors of their own.
const MIN_RESERVED_DESCRIPTORS = 128;
const DEFAULT_DESCRIPTORS = 1024;

// parse-server's coming defaults, set now so that they hold whatever its version. Files are uploaded, never linked.
const EXPLICIT_OPTIONS = {
  pages: { encodePageParamHeaders: true },
  readOnlyMasterKeyIps: ['127.0.0.1', '::1'],
  requestComplexity: {
    includeDepth: 10,
    includeCount: 100,
    subqueryDepth: 10,
    queryDepth: 10,
    graphQLDepth: 20,
    graphQLFields: 200,
    batchRequestLimit: 100,
  },
  protectedFieldsOwnerExempt: false,
  protectedFieldsTriggerExempt: true,
  protectedFieldsSaveResponseExempt: false,
  // Nobody removes another device's installation by naming its push token.
  installation: { duplicateDeviceTokenActionEnforceAuth: true },
  allowAggregationForReadOnlyMasterKey: false,
};

// These would be logged with their arguments, which hold tokens and passwords.
const QUIET_EVENTS = [
  'cloudFunctionError',
  'cloudFunctionSuccess',
  'signupUsernameTaken',
  'triggerAfter',
  'triggerBeforeError',
  'triggerBeforeSuccess',
];

async function startParse(config, classes, options) {
  // The files adapter keeps its files under "files" in the working directory.
  fs.mkdirSync(config.dataFolder, { recursive: true });
  process.chdir(config.dataFolder);
  const parse = new ParseServer({
    appId: config.appId,
    masterKey: config.masterKey,
    databaseURI: config.databaseUrl,
    serverURL: config.localUrl,
    publicServerURL: config.publicUrl,
    filesAdapter: new FileSystemAdapter(),
    schema: { definitions: classes },
    allowClientClassCreation: false,
    enableAnonymousUsers: false,
    logLevel: 'error',
    logLevels: Object.fromEntries(QUIET_EVENTS.map((event) => [event, 'silent'])),
    // Its refusals come to `answerError`, which logs them in one line.
    enableExpressErrorHandler: true,
    ...EXPLICIT_OPTIONS,
    ...options,
    fileUpload: { allowedFileUrlDomains: [], ...options.fileUpload },
  });
  await parse.start();
  return parse;
}

/** The soft limit of this process's open files. */
function descriptorLimit() {
  try {
    const line = fs.readFileSync('/proc/self/limits', 'utf8').match(/^Max open files\s+(\d+)/m);
    return line ? Number(line[1]) : DEFAULT_DESCRIPTORS;
  } catch {
    return DEFAULT_DESCRIPTORS;
  }
}

/**
 * Bounds what clients hold open: connections from one address, connections in all, and how long one may wait idle
 * before its first request. The proxy that `trusted` names carries everybody's, so only the total bounds it.
 */
function guardConnections(server, trusted) {
  const limit = descriptorLimit();
  server.maxConnections = Math.max(limit - Math.max(MIN_RESERVED_DESCRIPTORS, Math.floor(limit / 4)), 1);
  const open = new Map();
  server.on('connection', (socket) => {
    const address = socket.remoteAddress ?? '?';
    const count = (open.get(address) ?? 0) + 1;
    if (count > CONNECTIONS_PER_ADDRESS && !trusted(address, 0)) {
      socket.destroy();
      return;
    }
    open.set(address, count);
    socket.once('close', () => {
      const left = open.get(address) - 1;
      if (left > 0) open.set(address, left);
      else open.delete(address);
    });
    // Answering a request sets the keep-alive time in its place.
    socket.setTimeout(IDLE_MS, () => socket.destroy());
  });
}

async function listen(config, ...handlers) {
  const app = express();
  app.disable('x-powered-by');
  app.disable('etag');
  // Only the proxy that the settings name may say whose request it passes on; the log's limits go by that address.
  app.set('trust proxy', config.trustedProxy);
  app.use(MOUNT_PATH, ...handlers, answerError);
  await listenOn(app.listen(config.port, config.host), config.host, config.port, app);
  if (config.https) await listenOverHttps(app, config.https);
}

/** Where `listener` says, with its certificate. The peer's own address is the one that counts there. */
function listenOverHttps(app, listener) {
  const { host, port, certificateFile, keyFile } = listener;
  const tls = { cert: fs.readFileSync(certificateFile), key: fs.readFileSync(keyFile) };
  return listenOn(https.createServer(tls, app).listen(port, host), `https ${host}`, port, app);
}

async function listenOn(server, host, port, app) {
  server.keepAliveTimeout = KEEP_ALIVE_MS;
  guardConnections(server, app.get('trust proxy fn'));
  await once(server, 'listening');
  console.log(`listening on ${host}:${port}`);
}

/** Nothing is acknowledged before it is committed, so the process may simply be ended by a signal. */
function run(main) {
  main().catch((error) => {
    console.error(`cannot start: ${error.message}`);
    process.exit(1);
  });
}

module.exports = { startParse, listen, listenOverHttps, run };
