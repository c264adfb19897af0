// How often one account may do a thing, counted by this process.
'use strict';

const MAX_KEYS = 100_000;

/** A bucket per key that holds up to `burst` turns and gains one every `refillMs`. */
class RateLimit {
  #burst;
  #refillMs;
  #buckets = new Map();

  constructor({ burst, refillMs }) {
    this.#burst = burst;
    this.#refillMs = refillMs;
  }

  /** Takes a turn for `key`; false when there is none left. */
  take(key, now = Date.now()) {
    const bucket = this.#buckets.get(key);
    const turns = bucket ? Math.min(this.#burst, bucket.turns + (now - bucket.at) / this.#refillMs) : this.#burst;
    if (turns < 1) return false;
    // A full map starts again: that forgives every key at once, but never holds more than the bound.
    if (!bucket && this.#buckets.size >= MAX_KEYS) this.#buckets.clear();
    this.#buckets.set(key, { turns: turns - 1, at: now });
    return true;
  }
}

module.exports = { RateLimit };
