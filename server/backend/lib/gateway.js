// The routes in front of parse-server: only the requests that the game makes get through.
'use strict';

const crypto = require('node:crypto');
const express = require('express');
const { answerError } = require('./errors');
const { TOKEN_HEADER } = require('./socialVerifier');

const MIN_PASSWORD_LENGTH = 16;
const MAX_FIELD_LENGTH = 512;
const MAX_DEPTH = 32;
// The game has no e-mail address: parse-server would tell anyone whether one is taken.
const SERVER_FIELDS = ['objectId', 'createdAt', 'updatedAt', 'sessionToken', 'email', 'emailVerified'];
const parseJson = express.json({ limit: '128kb', type: () => true });
const pass = (request, response, next) => next('router');
const forbidden = (message) => new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, message);
const digest = (text) => crypto.createHash('sha256').update(text).digest();

/** How deep the value nests, counted without recursion: parse-server walks bodies recursively. */
function depthOf(value) {
  let deepest = 0;
  const waiting = [[value, 0]];
  while (waiting.length > 0 && deepest <= MAX_DEPTH) {
    const [item, depth] = waiting.pop();
    deepest = Math.max(deepest, depth);
    if (item === null || typeof item !== 'object') continue;
    for (const inner of Object.values(item)) waiting.push([inner, depth + 1]);
  }
  return deepest;
}

function refuseDeepBody(request, response, next) {
  const isDeep = depthOf(request.body) > MAX_DEPTH;
  next(isDeep ? new Parse.Error(Parse.Error.INVALID_JSON, 'The body nests too deep.') : undefined);
}

const smallJson = [parseJson, refuseDeepBody];

/** parse-server would demand the key everywhere, but cloud functions and installations come without it. */
function requireKey(key) {
  const expected = digest(key);
  return (request, response, next) => {
    if (crypto.timingSafeEqual(digest(request.get('X-Parse-REST-API-Key') ?? ''), expected)) return next();
    response.status(403).json({ error: 'unauthorized' });
  };
}

/** parse-server lets "_method" in a body turn a POST into any other request. */
function refuseMethodOverride(request, response, next) {
  next(request.body?._method === undefined ? undefined : forbidden('The method cannot be overridden.'));
}

/**
 * The game's rows hold short texts only. parse-server would also take its own fields from a body, and an "objectId"
 * there makes the triggers act for that account.
 */
function requireTextFields(request, response, next) {
  const isOurs = (name) => /^[a-z]+$/i.test(name) && !SERVER_FIELDS.includes(name);
  const isText = (value) => typeof value === 'string' && value.length <= MAX_FIELD_LENGTH && !value.includes('\0');
  if (Object.entries(request.body ?? {}).every(([name, value]) => isOurs(name) && isText(value))) return next();
  next(new Parse.Error(Parse.Error.VALIDATION_ERROR, 'A field is reserved or malformed.'));
}

async function callerId(database, request) {
  const id = await database.value(
    'SELECT "user" FROM "_Session" WHERE "sessionToken" = $1 AND ("expiresAt" IS NULL OR "expiresAt" > now())',
    [request.get('X-Parse-Session-Token') ?? ''],
  );
  if (!id) throw new Parse.Error(Parse.Error.INVALID_SESSION_TOKEN, 'Invalid session token');
  return id;
}

/**
 * The caller's other account: the one with the same social id that saved last. Anyone can write any "fbID" into their
 * own row, so only accounts that have proved theirs here are found.
 */
function findBySocialId({ database, social }) {
  return async (request, response) => {
    const socialId = request.body?.where?.fbID;
    if (typeof socialId !== 'string') throw forbidden('Users cannot be listed.');
    const caller = await callerId(database, request);
    await social.require(request.headers, socialId);
    const results = await database.rows(
      `WITH proof AS (INSERT INTO social_proofs VALUES ($2, $1) ON CONFLICT DO NOTHING)
       SELECT "objectId", username, coalesce(prefs, '') AS prefs FROM "_User"
       JOIN social_proofs ON player = "objectId" AND social_id = "fbID"
       WHERE "fbID" = $1 AND "fbID" <> '' AND "objectId" <> $2
       ORDER BY prefs IS NULL, "updatedAt" DESC LIMIT 1`,
      [socialId, caller],
    );
    response.json({ results });
  };
}

/**
 * A device posts its installation once, and only it may post it again: with a session of the account that made it,
 * opened under its id. Anyone may sign up naming any installation id, so that session alone proves nothing.
 * Nor may it name a push token, which would remove the installations that have the same one.
 */
function guardInstallation({ database }) {
  return async (request, response, next) => {
    const { installationId, deviceToken } = request.body ?? {};
    const header = request.get('X-Parse-Installation-Id');
    const isOwnId = typeof installationId === 'string' && (header === undefined || header === installationId);
    if (!isOwnId || (deviceToken ?? '') !== '') throw forbidden('The installation is malformed.');
    const known = await database.rows('SELECT FROM "_Installation" WHERE "installationId" = lower($1)', [
      installationId,
    ]);
    const owner = await database.value('SELECT installation_owner($1)', [installationId]);
    if (known.length === 0) return next();
    const ownSession = await database.rows(
      `SELECT FROM "_Session" WHERE "sessionToken" = $1 AND lower("installationId") = lower($2) AND "user" = $3
       AND ("expiresAt" IS NULL OR "expiresAt" > now())`,
      [request.get('X-Parse-Session-Token') ?? '', installationId, owner ?? ''],
    );
    if (ownSession.length === 0) throw forbidden('The installation belongs to another device.');
    next();
  };
}

/** Gives an account a new password on proof of its social login. Without a proof it is an ordinary row update. */
function changePassword({ database, social }) {
  return async (request, response, next) => {
    if (request.headers[TOKEN_HEADER] === undefined) return next();
    const password = request.body?.password;
    if (typeof password !== 'string' || password.length < MIN_PASSWORD_LENGTH) {
      throw new Parse.Error(Parse.Error.VALIDATION_ERROR, 'The password is missing or too short.');
    }
    await callerId(database, request);
    const socialId = await database.value('SELECT "fbID" FROM "_User" WHERE "objectId" = $1', [request.params.id]);
    await social.require(request.headers, socialId);
    const user = await Parse.User.createWithoutData(request.params.id).save({ password }, { useMasterKey: true });
    response.json({ updatedAt: user.updatedAt });
  };
}

function gateway(services) {
  const key = requireKey(services.config.clientKey);
  const body = [smallJson, refuseMethodOverride];
  const row = [smallJson, requireTextFields];
  const router = express.Router({ caseSensitive: true });
  router.post('/functions/:name', body, pass);
  router.post('/installations', row, guardInstallation(services), pass);
  router.post(['/users', '/login', '/classes/Screenshots'], key, row, pass);
  router.get('/users', key, body, findBySocialId(services));
  router.put('/users/:id', key, row, changePassword(services), pass);
  router.delete('/users/:id', key, body, pass);
  router.post('/files/:name', key, pass);
  router.get(['/files/:appId/:name', '/config', '/health'], pass);
  router.put('/config', body, pass); // parse-server asks for the master key.
  router.use((request, response, next) => next(forbidden('This request is not served.')));
  router.use(answerError);
  return router;
}

module.exports = { gateway };
