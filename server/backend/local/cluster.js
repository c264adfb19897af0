// The private PostgreSQL cluster in the data folder.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const pg = require('pg');
const { spawnChild, waitUntil } = require('./service');

const ROLE = 'lumigrid';
const DEBIAN_VERSIONS = '/usr/lib/postgresql';

// The cluster is handed over as an open descriptor: its user need not be allowed through the folders above it.
const INHERITED_FOLDER = '/proc/self/fd/3';

function program(name) {
  const versions = fs.existsSync(DEBIAN_VERSIONS) ? fs.readdirSync(DEBIAN_VERSIONS).sort((a, b) => b - a) : [];
  const folders = [
    ...versions.map((version) => path.join(DEBIAN_VERSIONS, version, 'bin')),
    ...process.env.PATH.split(':'),
  ];
  const found = folders.map((folder) => path.join(folder, name)).find((file) => fs.existsSync(file));
  if (!found) throw new Error('PostgreSQL is not installed; run scripts/setup');
  return found;
}

/** PostgreSQL refuses to run as root, so root lends the cluster to the "postgres" account. */
function databaseUser() {
  if (process.getuid() !== 0) return undefined;
  const id = (flag) => Number(execFileSync('id', [flag, 'postgres'], { encoding: 'utf8' }));
  return { uid: id('-u'), gid: id('-g') };
}

/** The postgres processes that work in `folder`. */
function processesIn(folder, user) {
  const worksThere = (pid) => {
    try {
      if (fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim() !== 'postgres') return false;
      // In a container even root may look only at processes of its own user.
      return execFileSync('readlink', [`/proc/${pid}/cwd`], { ...user, encoding: 'utf8' }).trim() === folder;
    } catch {
      return false;
    }
  };
  return fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name) && worksThere(name));
}

class Cluster {
  #folder;
  #password;
  #port;
  #user = databaseUser();

  constructor(folder, password) {
    this.#folder = folder;
    this.#password = password;
  }

  listenOn(port) {
    this.#port = port;
  }

  url(database = 'postgres') {
    return `postgres://${ROLE}:${this.#password}@127.0.0.1:${this.#port}/${database}`;
  }

  /** Runs initdb at the first start. A cluster that was interrupted half way never gets its final name. */
  async create() {
    if (fs.existsSync(this.#folder.file('postgres'))) return;
    this.#folder.remove('postgres.new');
    const draft = this.#folder.file('postgres.new');
    const passwordFile = this.#folder.file('postgres.password');
    fs.mkdirSync(draft, { mode: 0o700 });
    this.#folder.write('postgres.password', this.#password);
    if (this.#user) for (const file of [draft, passwordFile]) fs.chownSync(file, this.#user.uid, this.#user.gid);

    const descriptors = [draft, passwordFile].map((file) => fs.openSync(file, 'r'));
    const args = [
      '-D',
      `${INHERITED_FOLDER}/.`,
      '-U',
      ROLE,
      '--pwfile=/proc/self/fd/4',
      '--auth=scram-sha-256',
      '-E',
      'UTF8',
      '--no-locale',
    ];
    const log = this.#folder.file('logs/database.log');
    const status = await spawnChild({ program: program('initdb'), args, user: this.#user, descriptors }, log).ended;
    descriptors.forEach((descriptor) => fs.closeSync(descriptor));
    fs.rmSync(passwordFile);
    if (status !== 0) throw new Error(`the database could not be created; see ${log}`);
    fs.renameSync(draft, this.#folder.file('postgres'));
  }

  /** Ends what a killed run left of the database. It recovers from its log at the next start. */
  async stopLeftovers() {
    const lockFile = this.#folder.file('postgres/postmaster.pid');
    if (!fs.existsSync(lockFile)) return;
    const folder = fs.realpathSync(path.dirname(lockFile));
    await waitUntil('the database of the last run', () => {
      const leftovers = processesIn(folder, this.#user);
      for (const pid of leftovers) {
        try {
          process.kill(Number(pid), 'SIGQUIT');
        } catch {
          // It has just ended by itself.
        }
      }
      return leftovers.length === 0;
    });
    fs.rmSync(lockFile, { force: true });
  }

  /** How to run the database as a `Service`. */
  launch() {
    const settings = {
      listen_addresses: '127.0.0.1',
      port: this.#port,
      unix_socket_directories: '',
      jit: 'off',
      dynamic_shared_memory_type: 'mmap',
    };
    return {
      program: program('postgres'),
      args: [
        '-D',
        INHERITED_FOLDER,
        ...Object.entries(settings).flatMap(([name, value]) => ['-c', `${name}=${value}`]),
      ],
      user: this.#user,
      descriptors: [fs.openSync(this.#folder.file('postgres'), 'r')],
      stopSignal: 'SIGINT',
      beforeRestart: () => this.stopLeftovers(),
    };
  }

  async createDatabase(name) {
    await waitUntil('the database', async () => {
      const client = new pg.Client({ connectionString: this.url() });
      try {
        await client.connect();
        const existing = await client.query('SELECT FROM pg_database WHERE datname = $1', [name]);
        if (existing.rowCount === 0) await client.query(`CREATE DATABASE ${client.escapeIdentifier(name)}`);
        return true;
      } catch {
        return false;
      } finally {
        await client.end();
      }
    });
  }
}

module.exports = { Cluster };
