// Runs the real local services for a test file, and plays the game's side of the REST interface.
'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const { json } = require('node:stream/consumers');
const pg = require('pg');
const { waitUntil } = require('../local/service');

const SERVE = path.join(__dirname, '../../../scripts/serve');

class Services {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lumigrid-backend-'));

  async start() {
    const settingsFile = path.join(this.folder, 'settings.json');
    fs.rmSync(settingsFile, { force: true });
    this.process = spawn(SERVE, ['--data', this.folder], { stdio: ['ignore', 'ignore', 'inherit'] });
    this.ended = once(this.process, 'exit');
    await waitUntil('scripts/serve', () => {
      assert.equal(this.process.exitCode, null, 'scripts/serve has failed');
      return fs.existsSync(settingsFile);
    });
    this.settings = this.read('settings.json');
    this.keys = this.read('keys.json');
    this.databaseUrl = `postgres://lumigrid:${this.keys.databasePassword}@127.0.0.1:${this.read('ports.json').database}/postgres`;
  }

  async stop() {
    this.process.kill();
    await this.ended;
    fs.rmSync(this.folder, { recursive: true });
  }

  read(name) {
    return JSON.parse(fs.readFileSync(path.join(this.folder, name)));
  }

  async sql(text, values) {
    const client = new pg.Client({ connectionString: this.databaseUrl });
    await client.connect();
    return client
      .query(text, values)
      .then(({ rows }) => rows)
      .finally(() => client.end());
  }

  /** Logs in to the stand-in network as the game does, and answers the access token. */
  async socialToken(account) {
    const { socialAddress, socialAppId } = this.settings;
    const login = { redirect_uri: 'http://127.0.0.1:1/login', code_verifier: 'verifier' };
    const challenge = crypto.createHash('sha256').update(login.code_verifier).digest('base64url');
    const query = new URLSearchParams({
      client_id: socialAppId,
      redirect_uri: login.redirect_uri,
      code_challenge: challenge,
      account,
    });
    const redirect = await fetch(`${socialAddress}dialog/oauth?${query}`, { redirect: 'manual' });
    const code = new URL(redirect.headers.get('location')).searchParams.get('code');
    const grant = await fetch(`${socialAddress}oauth/access_token`, {
      method: 'POST',
      body: new URLSearchParams({ ...login, code }),
    });
    return (await grant.json()).access_token;
  }

  async signUp(fields = {}, headers = {}, settings = this.settings) {
    const player = new Player(settings);
    const { status, body } = await player.request(
      'POST',
      'users',
      { username: player.username, password: player.password, ...fields },
      headers,
    );
    assert.equal(status, 201, body.error);
    return Object.assign(player, { id: body.objectId, session: body.sessionToken });
  }
}

class Player {
  username = `u${crypto.randomUUID()}`;
  password = crypto.randomUUID();
  session = '';
  /** The loopback address that its requests come from. */
  localAddress = '127.0.0.1';

  constructor(settings) {
    this.settings = settings;
  }

  /** Uses node:http because fetch cannot send a body with GET. */
  async request(method, route, body, extraHeaders = {}) {
    const bytes = Buffer.from(typeof body === 'string' ? body : (JSON.stringify(body) ?? ''));
    const headers = {
      'X-Parse-Application-Id': this.settings.parseAppId,
      'X-Parse-REST-API-Key': this.settings.restApiKey,
      'X-Parse-Session-Token': this.session,
      'Content-Type': 'application/json',
      'Content-Length': bytes.length,
      ...extraHeaders,
    };
    const [reply] = await once(
      http.request(this.settings.prefixRoot + route, { method, headers, localAddress: this.localAddress }).end(
        bytes,
      ),
      'response',
    );
    return { status: reply.statusCode, body: await json(reply) };
  }

  /** The function's result; rejects with the server's error. */
  async call(name, params, headers) {
    const { body } = await this.request(
      'POST',
      `functions/${name}`,
      { user: this.id, language: 'en', ...params },
      headers,
    );
    if (body.error) throw Object.assign(new Error(body.error), { code: body.code });
    return body.result;
  }

  get userDetail() {
    return { userId: this.username, name: 'Player', level: 1, profile_pic: '0' };
  }

  postTime(date, score, params) {
    return this.call('setDailyScore', {
      puzzleClassName: 'DailyPuzzleClassic',
      date,
      score,
      userDetail: this.userDetail,
      ...params,
    });
  }

  ranking(date, params) {
    return this.call('getDailyScoresForFriends', {
      puzzleClassName: 'DailyPuzzleClassic',
      date,
      friends: [''],
      ...params,
    });
  }

  postPoints(scoreGlobal, scoreLanguage, params) {
    return this.call('setGlobalBoard', { scoreGlobal, scoreLanguage, userDetail: this.userDetail, ...params });
  }

  /** Shows the network's token for the social id written in the row, as the game does at its first social login. */
  async prove(socialId, services) {
    const token = await services.socialToken(socialId);
    const { status } = await this.request('GET', 'users', { where: { fbID: socialId } }, { 'X-Social-Token': token });
    assert.equal(status, 200);
  }

  /** Makes a cloud save and answers its address. */
  async save(text) {
    const { url } = (await this.request('POST', 'files/prefs.txt', text)).body;
    assert.equal((await this.request('PUT', `users/${this.id}`, { prefs: url })).status, 200);
    return url;
  }
}

module.exports = { Services, Player };
