// The folder in which the local services keep their keys, ports, logs and data.
'use strict';

const crypto = require('node:crypto');
const dgram = require('node:dgram');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { once } = require('node:events');

const LOCK_PATIENCE_SECONDS = 3;
const KEY_LENGTHS = {
  restApiKey: 20,
  masterKey: 48,
  databasePassword: 48,
  relaySecret: 64,
  socialSecret: 64,
  analyticsClientKey: 20,
  analyticsMasterKey: 48,
};

// Below the range that the kernel hands to outgoing connections, which could take a port before its service has.
const PORT_RANGE = [15000, 32000];
// A port handed to its service lies unbound until the service listens, which for the backend comes after the
// database's first start and the migration: seconds on a busy machine. So each port that a folder chooses is also
// locked here for as long as the process that chose it lives, and no other folder on this machine chooses it meanwhile.
const PORT_LOCKS = path.join(os.tmpdir(), `lumigrid-ports-${process.getuid()}`);

// Listens on the port of `host`, over TCP and UDP, until the answer is called; null when it is taken.
async function hold(port, host) {
  // A client may knock while the port is held, as the game does while its backend restarts: a connection left open
  // would keep the port from being let go.
  const tcp = net.createServer((connection) => connection.destroy()).listen(port, host);
  const udp = dgram.createSocket('udp4').bind(port, host);
  const outcomes = await Promise.allSettled([once(tcp, 'listening'), once(udp, 'listening')]);
  const release = () => Promise.all([tcp, udp].map((socket) => new Promise((resolve) => socket.close(resolve))));
  if (outcomes.every(({ status }) => status === 'fulfilled')) return release;
  await release();
  return null;
}

// Locks the port for this process; null when another process has it. The lock goes with the descriptor.
function lockPort(port) {
  fs.mkdirSync(PORT_LOCKS, { recursive: true, mode: 0o700 });
  const descriptor = fs.openSync(path.join(PORT_LOCKS, String(port)), 'a', 0o600);
  const { status } = spawnSync('flock', ['--nonblock', '3'], { stdio: ['ignore', 'ignore', 'inherit', descriptor] });
  if (status === 0) return descriptor;
  fs.closeSync(descriptor);
  return null;
}

class DataFolder {
  /** Creates the folder if need be and locks it for as long as this process lives. */
  static async open(location) {
    const folder = new DataFolder(path.resolve(location));
    fs.mkdirSync(folder.file('logs'), { recursive: true, mode: 0o700 });
    const lock = fs.openSync(folder.file('lock'), 'w', 0o600);
    const { status } = spawnSync('flock', ['-w', `${LOCK_PATIENCE_SECONDS}`, '3'], {
      stdio: ['ignore', 'ignore', 'inherit', lock],
    });
    if (status !== 0) throw new Error(`${folder.path} is in use by other services`);
    return folder;
  }

  constructor(location) {
    this.path = location;
    this.held = new Map();
    this.locks = new Map();
  }

  file(name) {
    return path.join(this.path, name);
  }

  remove(name) {
    fs.rmSync(this.file(name), { force: true, recursive: true });
  }

  /** Writes a file that only this user can read and that nobody sees half written. */
  write(name, text) {
    const draft = this.file(`${name}.new`);
    fs.writeFileSync(draft, text, { mode: 0o600, flush: true });
    fs.renameSync(draft, this.file(name));
  }

  writeJson(name, value) {
    this.write(name, `${JSON.stringify(value, null, 2)}\n`);
  }

  readJson(name) {
    if (!fs.existsSync(this.file(name))) return {};
    try {
      return JSON.parse(fs.readFileSync(this.file(name), 'utf8'));
    } catch {
      throw new Error(`${this.file(name)} is damaged`);
    }
  }

  /** The keys, generated at the first start. */
  keys() {
    const keys = this.readJson('keys.json');
    for (const [name, length] of Object.entries(KEY_LENGTHS))
      keys[name] ??= crypto.randomBytes(length / 2).toString('hex');
    this.writeJson('keys.json', keys);
    return keys;
  }

  /** A free port for each name: the last run's where possible, because cloud saves are known by their address. */
  // A port for each service, the one that it had before where that is free, held until `releasePort` and locked until
  // `close`. A port that was only seen to be free could be taken by another folder's service before this one's starts.
  // Those named in `publicNames` are held on `publicHost`, the others on loopback.
  async reservePorts(names, publicNames = [], publicHost = undefined) {
    const previous = this.readJson('ports.json');
    const ports = {};
    for (const name of names) {
      let port = previous[name] ?? crypto.randomInt(...PORT_RANGE);
      let release = null;
      const host = publicNames.includes(name) ? publicHost : '127.0.0.1';
      while (Object.values(ports).includes(port) || !(release = await this.#take(port, host))) {
        port = crypto.randomInt(...PORT_RANGE);
      }
      ports[name] = port;
      this.held.set(name, release);
    }
    this.writeJson('ports.json', ports);
    return ports;
  }

  // Locks the port, unless this folder has it already, and holds it; null when it is another's.
  async #take(port, host) {
    const locked = this.locks.has(port);
    if (!locked) {
      const descriptor = lockPort(port);
      if (descriptor === null) return null;
      this.locks.set(port, descriptor);
    }
    const release = await hold(port, host);
    if (!release && !locked) {
      fs.closeSync(this.locks.get(port));
      this.locks.delete(port);
    }
    return release;
  }

  /** Lets every port go to other folders, as the end of this process does. */
  close() {
    for (const descriptor of this.locks.values()) fs.closeSync(descriptor);
    this.locks.clear();
  }

  // Lets the service go on its port; once, and only for a port that is held.
  async releasePort(name) {
    const release = this.held.get(name);
    this.held.delete(name);
    await release?.();
  }

  async ports(names) {
    const ports = await this.reservePorts(names);
    await Promise.all(names.map((name) => this.releasePort(name)));
    return ports;
  }
}

module.exports = { DataFolder };
