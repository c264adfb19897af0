// A stand-in social network with a few test accounts. Anyone may log in as anyone, so it listens on loopback, and on
// another address only when the host has asked for that (scripts/serve --public-test-accounts).
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const https = require('node:https');
const express = require('express');
const { httpsListener } = require('../lib/config');
const { portrait } = require('./portrait');

const { PORT, APP_ID, TOKEN_SECRET, PUBLIC_HOST } = process.env;
const publicListener = httpsListener(process.env);
const MAX_PICTURE_SIZE = 512;
const ACCOUNTS = [
  { id: '1001', name: 'Ada Marsh', email: 'ada@example.com', colour: [91, 75, 230], friends: ['1002', '1003'] },
  { id: '1002', name: 'Ben Okafor', email: 'ben@example.com', colour: [14, 148, 96], friends: ['1001', '1003'] },
  { id: '1003', name: 'Çiğdem Yıldız', colour: [217, 69, 95], friends: ['1001', '1002'] },
  { id: '1004', name: 'Dario Conti', email: 'dario@example.com', colour: [217, 96, 26], friends: [] },
];

const accountOf = (id) => ACCOUNTS.find((account) => account.id === id);
const escapeHtml = (text) => String(text).replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);
const refuse = (response, status, message) => response.status(status).json({ error: { message } });

// Tokens are signed rather than stored, so a login outlives a restart.
const signature = (text) => crypto.createHmac('sha256', TOKEN_SECRET).update(text).digest('base64url');

function tokenOf(grant) {
  const text = Buffer.from(JSON.stringify(grant)).toString('base64url');
  return `${text}.${signature(text)}`;
}

function requireToken(request, response, next) {
  const [text, signed] = (request.get('Authorization') ?? '').replace('Bearer ', '').split('.');
  if (signed !== signature(text)) return refuse(response, 401, 'The access token is not valid.');
  request.grant = JSON.parse(Buffer.from(text, 'base64url'));
  request.account = accountOf(request.grant.id);
  next();
}

function page(title, body) {
  return `<!doctype html><meta charset="utf-8"><title>${title}</title>
<style>
  body { font: 18px sans-serif; color: #23264a; background: #f4f5fc; max-width: 24em; margin: 3em auto }
  a { display: flex; align-items: center; gap: 1em; padding: .8em; margin: .6em 0; border-radius: 1em; background: #fff;
      color: inherit; text-decoration: none; overflow-wrap: anywhere }
  img { border-radius: 50% }
</style><h1>${title}</h1>${body}`;
}

const pendingLogins = new Map();
const app = express();

// A web page could reach loopback under a host name of its own.
const OWN_NAMES = ['127.0.0.1', 'localhost', ...(publicListener && PUBLIC_HOST ? [PUBLIC_HOST] : [])];
app.use((request, response, next) => {
  if (OWN_NAMES.includes(request.hostname)) return next();
  refuse(response, 403, 'This network is for this machine only.');
});

app.get('/health', (request, response) => response.json({ status: 'ok' }));

app.get('/dialog/oauth', (request, response) => {
  const {
    client_id: clientId,
    redirect_uri: redirect,
    state,
    scope,
    code_challenge: challenge,
    account,
  } = request.query;
  if (clientId !== APP_ID || !/^http:\/\/127\.0\.0\.1:\d{1,5}\/\w*$/.test(redirect) || !challenge) {
    return refuse(response, 400, 'This is not a login of the game.');
  }
  const back = (answer) => response.redirect(`${redirect}?${new URLSearchParams({ ...answer, state })}`);
  if (accountOf(account)) {
    const code = crypto.randomUUID();
    pendingLogins.set(code, { challenge, redirect, grant: { id: account, scope: String(scope).split(',') } });
    return back({ code });
  }
  if (account) return back({ error: 'access_denied' });

  const link = (id, label) => `<a href="${escapeHtml(`${request.originalUrl}&account=${id}`)}">${label}</a>`;
  const choices = ACCOUNTS.map(({ id, name }) => link(id, `<img src="/${id}/picture?width=48" alt="">${name}`));
  response.send(page('Log in to Lumigrid as', choices.join('') + link('none', 'Cancel')));
});

app.post('/oauth/access_token', express.urlencoded(), (request, response) => {
  const { code, code_verifier: verifier, redirect_uri: redirect } = request.body ?? {};
  const login = pendingLogins.get(code);
  pendingLogins.delete(code);
  const challenge = crypto.createHash('sha256').update(String(verifier)).digest('base64url');
  if (login?.challenge !== challenge || login.redirect !== redirect)
    return refuse(response, 400, 'The code is not valid.');
  response.json({
    access_token: tokenOf(login.grant),
    token_type: 'bearer',
    user_id: login.grant.id,
    scope: login.grant.scope.join(','),
  });
});

app.get('/dialog/share', (request, response) => {
  const { href } = request.query;
  if (!/^https?:\/\//.test(href)) return refuse(response, 400, 'There is no link to share.');
  response.send(page('Shared with your friends', `<a href="${escapeHtml(href)}">${escapeHtml(href)}</a>`));
});

app.get('/app', requireToken, (request, response) => response.json({ id: APP_ID }));

app.get('/me', requireToken, ({ account, grant }, response) => {
  response.json({
    id: account.id,
    name: account.name,
    email: grant.scope.includes('email') ? account.email : undefined,
  });
});

app.get('/me/friends', requireToken, ({ account, grant }, response) => {
  if (!grant.scope.includes('user_friends')) return refuse(response, 403, 'The friends permission is missing.');
  response.json({ data: account.friends.map(accountOf).map(({ id, name }) => ({ id, name, installed: true })) });
});

app.post(
  '/me/photos',
  requireToken,
  express.raw({ type: 'multipart/form-data', limit: '16mb' }),
  async (request, response) => {
    const form = await new Response(request.body, {
      headers: { 'Content-Type': request.get('Content-Type') },
    }).formData();
    if (!form.get('image')?.size) return refuse(response, 400, 'There is no picture.');
    response.json({ id: crypto.randomUUID() });
  },
);

app.post('/:appId/activities', (request, response) => response.json({ success: true }));

app.get('/:id/picture', (request, response) => {
  const account = accountOf(request.params.id);
  if (!account) return refuse(response, 404, 'There is no such account.');
  const size = Math.min(Math.max(parseInt(request.query.width, 10) || MAX_PICTURE_SIZE, 1), MAX_PICTURE_SIZE);
  response.type('png').send(portrait(account.colour, size));
});

app.listen(Number(PORT), '127.0.0.1', (error) => {
  if (error) throw error;
});
if (publicListener) {
  const { host, port, certificateFile, keyFile } = publicListener;
  const tls = { cert: fs.readFileSync(certificateFile), key: fs.readFileSync(keyFile) };
  https.createServer(tls, app).listen(port, host);
}
