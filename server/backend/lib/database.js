// The pool of PostgreSQL connections that the cloud functions use, and the set-up of their tables.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');
const pg = require('pg');

const POOL_SIZE = 16;
const CONNECT_PATIENCE_MS = 60_000;
const CONNECT_RETRY_MS = 100;
const MIGRATION_LOCK = 0x4c756d69;
const SCHEMA_FILES = ['daily.sql', 'board.sql', 'accounts.sql'];

// Every query of ours is a short walk along an index. Planning one anew costs more than running it, and a plan made
// while a table was still small must stay good when it is not.
const PLANNER_SETTINGS =
  '-c plan_cache_mode=force_generic_plan -c enable_seqscan=off -c enable_bitmapscan=off -c jit=off';

class Database {
  #pool;
  #statementNames = new Map();

  constructor(url) {
    this.#pool = new pg.Pool({
      connectionString: url,
      max: POOL_SIZE,
      idleTimeoutMillis: 60_000,
      options: PLANNER_SETTINGS,
    });
    this.#pool.on('error', (error) => console.warn(`database connection lost: ${error.message}`));
  }

  /** Runs one statement, prepared once for each connection, and answers its rows. */
  async rows(text, values = []) {
    if (!this.#statementNames.has(text)) this.#statementNames.set(text, `s${this.#statementNames.size}`);
    const result = await this.#pool.query({ name: this.#statementNames.get(text), text, values });
    return result.rows;
  }

  /** The first column of the first row. */
  async value(text, values) {
    const [row] = await this.rows(text, values);
    return row && Object.values(row)[0];
  }

  /** Waits for the database to come up, then runs `work` while no other server process does. */
  async exclusively(work) {
    const client = await this.#connectPatiently();
    try {
      await client.query('SELECT pg_advisory_lock($1)', [MIGRATION_LOCK]);
      return await work(client);
    } finally {
      client.release(true); // Closing the connection frees the lock.
    }
  }

  /** Our tables refer to parse-server's, so `startParse` goes first. Answers what it answers. */
  migrate(startParse) {
    return this.exclusively(async (client) => {
      const parse = await startParse();
      for (const file of SCHEMA_FILES)
        await client.query(fs.readFileSync(path.join(__dirname, '../sql', file), 'utf8'));
      return parse;
    });
  }

  async #connectPatiently() {
    const deadline = Date.now() + CONNECT_PATIENCE_MS;
    for (;;) {
      try {
        return await this.#pool.connect();
      } catch (error) {
        if (Date.now() > deadline) throw error;
        await sleep(CONNECT_RETRY_MS);
      }
    }
  }
}

module.exports = { Database };
