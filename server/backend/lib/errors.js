// How a refused or failed request is answered and logged: one line each, and only a few a minute from one client.
'use strict';

const WINDOW_MS = 60_000;
const LINES_PER_WINDOW = 5;
const MAX_CLIENTS = 10_000;
const MAX_MESSAGE_LENGTH = 200;

class Refusals {
  #clients = new Map();
  #write;

  constructor(write = console.warn) {
    this.#write = write;
  }

  note(request, what) {
    const client = request.ip ?? request.socket?.remoteAddress ?? '?';
    const now = Date.now();
    let entry = this.#clients.get(client);
    if (!entry || now - entry.since >= WINDOW_MS) {
      if (entry?.unlogged > 0) this.#write(`${client}: ${entry.unlogged} more refused requests were not logged`);
      if (!entry && this.#clients.size >= MAX_CLIENTS) this.#clients.clear();
      entry = { since: now, lines: 0, unlogged: 0 };
      this.#clients.set(client, entry);
    }
    if (entry.lines >= LINES_PER_WINDOW) {
      entry.unlogged += 1;
      return;
    }
    entry.lines += 1;
    const line = String(what).replace(/\s+/g, ' ').slice(0, MAX_MESSAGE_LENGTH);
    // A file's name is what lets one read it.
    const path = (request.originalUrl ?? '').split('?')[0].replace(/\/files\/.*/, '/files/');
    this.#write(`${client} ${request.method} ${path} ${line}`);
  }
}

const refusals = new Refusals();
const UNAVAILABLE = 'The service is unavailable. Try again later.';

/**
 * Answers as parse-server would, but logs one line and never passes on the database's own words: while it restarts,
 * they tell of its address. Serves the gateway and parse-server, which hands its errors on.
 */
function answerError(error, request, response, next) {
  if (response.headersSent) return undefined;
  if (!(error instanceof Parse.Error) && error.status >= 400 && error.status < 500) {
    refusals.note(request, `refused: ${error.message}`);
    return response.status(error.status).json({ code: Parse.Error.INVALID_JSON, error: 'The request is malformed.' });
  }
  // parse-server wraps what a cloud function throws of its own, a lost database for one, as "script failed".
  const internalCodes = [Parse.Error.INTERNAL_SERVER_ERROR, Parse.Error.SCRIPT_FAILED];
  const internal = !(error instanceof Parse.Error) || internalCodes.includes(error.code);
  if (internal) {
    refusals.note(request, `failed: ${error.message}`);
    return response.status(503).json({ code: Parse.Error.INTERNAL_SERVER_ERROR, error: UNAVAILABLE });
  }
  refusals.note(request, `refused: ${error.message}`);
  response.status(error.code === Parse.Error.OBJECT_NOT_FOUND ? 404 : 400);
  return response.json({ code: error.code, error: error.message });
}

module.exports = { Refusals, answerError };
