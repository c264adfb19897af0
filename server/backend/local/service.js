// One child process of the local services: logged to a file, restarted when it dies, and never left behind.
'use strict';

const fs = require('node:fs');
const { spawn } = require('node:child_process');
const { setTimeout: sleep } = require('node:timers/promises');

const PATIENCE_MS = 90_000;
const POLL_MS = 50;
const RESTART_DELAY_MS = 500;
const STOP_PATIENCE_MS = 10_000;
const STEADY_AFTER_MS = 30_000;
const MAX_QUICK_DEATHS = 5;
const MAX_LOG_BYTES = 5_000_000;

async function waitUntil(what, isReady) {
  const deadline = Date.now() + PATIENCE_MS;
  while (!(await isReady())) {
    if (Date.now() > deadline) throw new Error(`${what} does not answer`);
    await sleep(POLL_MS);
  }
}

/** Appends to a log file, and moves it to "NAME.1" when it reaches its bound: two files at most are kept. */
class RotatingLog {
  #file;
  #maxBytes;
  #descriptor;
  #size;

  constructor(file, maxBytes = MAX_LOG_BYTES) {
    this.#file = file;
    this.#maxBytes = maxBytes;
    this.#open();
  }

  write(chunk) {
    if (this.#descriptor === undefined) return;
    if (this.#size > 0 && this.#size + chunk.length > this.#maxBytes) {
      fs.closeSync(this.#descriptor);
      fs.renameSync(this.#file, `${this.#file}.1`);
      this.#open();
    }
    fs.writeSync(this.#descriptor, chunk);
    this.#size += chunk.length;
  }

  close() {
    if (this.#descriptor !== undefined) fs.closeSync(this.#descriptor);
    this.#descriptor = undefined;
  }

  #open() {
    this.#descriptor = fs.openSync(this.#file, 'a', 0o600);
    this.#size = fs.fstatSync(this.#descriptor).size;
  }
}

/**
 * Runs `program` with its output in `logFile`, which is rotated by size while it runs. The kernel sends it `stopSignal`
 * should this process be killed.
 * `user` is the account to run as, and `descriptors` become its file descriptors 3 and up.
 */
function spawnChild({ program, args, env, user, stopSignal = 'SIGTERM', descriptors = [] }, logFile) {
  const log = new RotatingLog(logFile);
  const identity = user ? [`--reuid=${user.uid}`, `--regid=${user.gid}`, '--clear-groups'] : [];
  const child = spawn('setpriv', [...identity, `--pdeathsig=${stopSignal.slice('SIG'.length)}`, program, ...args], {
    cwd: '/',
    env: { PATH: process.env.PATH, ...env },
    stdio: ['ignore', 'pipe', 'pipe', ...descriptors],
    detached: true, // Ctrl+C reaches only the parent, which stops the children in order.
  });
  const write = (chunk) => log.write(chunk);
  child.stdout.on('data', write);
  child.stderr.on('data', write);
  const closed = (stream) => new Promise((resolve) => stream.on('close', resolve));
  Promise.all([closed(child.stdout), closed(child.stderr)]).then(() => log.close());
  const ended = new Promise((resolve) => child.on('error', resolve).on('exit', resolve));
  return { child, ended };
}

class Service {
  #running;
  #stopSignal;
  #stopped = false;

  /** `onGiveUp` is called when the program keeps dying. */
  constructor(name, launch, logFile, onGiveUp) {
    this.#stopSignal = launch.stopSignal ?? 'SIGTERM';
    this.#keepRunning(name, launch, logFile).catch(onGiveUp);
  }

  async stop() {
    this.#stopped = true;
    if (!this.#running) return;
    const { child, ended } = this.#running;
    child.kill(this.#stopSignal);
    const force = setTimeout(() => child.kill('SIGKILL'), STOP_PATIENCE_MS);
    await ended;
    clearTimeout(force);
  }

  async #keepRunning(name, launch, logFile) {
    let quickDeaths = 0;
    while (!this.#stopped) {
      const startedAt = Date.now();
      this.#running = spawnChild(launch, logFile);
      await this.#running.ended;
      if (this.#stopped) return;
      quickDeaths = Date.now() - startedAt < STEADY_AFTER_MS ? quickDeaths + 1 : 0;
      if (quickDeaths >= MAX_QUICK_DEATHS) throw new Error(`the ${name} keeps stopping; see ${logFile}`);
      // A signal that nobody here sent, such as the kernel's SIGKILL when memory runs out, shows only in this line.
      const { exitCode, signalCode } = this.#running.child;
      const how = signalCode ? `killed by ${signalCode}` : `exit code ${exitCode ?? 'none: it did not start'}`;
      console.warn(`serve: the ${name} stopped (${how}) and is started again`);
      await sleep(RESTART_DELAY_MS);
      await launch.beforeRestart?.();
    }
  }
}

module.exports = { RotatingLog, Service, spawnChild, waitUntil };
