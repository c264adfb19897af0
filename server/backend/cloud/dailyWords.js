// The words of a day's puzzle, laid out as the game lays them (src/puzzle/rules/generator and src/daily/rules): the
// grid follows from the day's seed, so the server knows which words a daily time had to find. Every step and every draw
// must stay as the game's; test/dailyWords.json holds both to the same words.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const CONTENT = path.join(__dirname, '../../../content/languages');
const MIXED_CATEGORY = 'MISCELLANEOUS';

const MODES = { classic: 0, marathon: 2, freeDraw: 4, blitz: 5 };
const SEED_DAYS_PER_MONTH = 30;
const SEED_PER_MODE = 9999;
const GENERATOR_TRIES = 100;

/** pcg32 as the game seeds it, one output a draw. Its 64-bit state is kept in two 32-bit halves. */
class Pcg32 {
  static #MULTIPLIER = [0x5851f42d, 0x4c957f2d];
  static #INCREMENT = [0x14057b7e, 0xf767814f];
  #high;
  #low;

  constructor(seed) {
    const low = (seed >>> 0) + Pcg32.#INCREMENT[1];
    this.#high = (Pcg32.#INCREMENT[0] + (low > 0xffffffff ? 1 : 0)) >>> 0;
    this.#low = low >>> 0;
    this.#bump();
  }

  /** state = state * multiplier + increment, modulo 2^64. */
  #bump() {
    const [multiplierHigh, multiplierLow] = Pcg32.#MULTIPLIER;
    const [a0, a1, b0, b1] = [this.#low & 0xffff, this.#low >>> 16, multiplierLow & 0xffff, multiplierLow >>> 16];
    const [p00, p01, p10] = [a0 * b0, a0 * b1, a1 * b0];
    const middle = (p00 >>> 16) + (p01 & 0xffff) + (p10 & 0xffff);
    const productLow = (((middle & 0xffff) << 16) | (p00 & 0xffff)) >>> 0;
    const productHigh = a1 * b1 + (p01 >>> 16) + (p10 >>> 16) + (middle >>> 16);
    const high = productHigh + Math.imul(this.#high, multiplierLow) + Math.imul(this.#low, multiplierHigh);
    const low = productLow + Pcg32.#INCREMENT[1];
    this.#high = (high + Pcg32.#INCREMENT[0] + (low > 0xffffffff ? 1 : 0)) >>> 0;
    this.#low = low >>> 0;
  }

  next() {
    const [high, low] = [this.#high, this.#low];
    this.#bump();
    const mixedHigh = high ^ (high >>> 18);
    const mixedLow = low ^ ((low >>> 18) | (high << 14));
    const shifted = ((mixedLow >>> 27) | (mixedHigh << 5)) >>> 0;
    const rotation = high >>> 27;
    return ((shifted >>> rotation) | (shifted << (-rotation & 31))) >>> 0;
  }

  /** An integer in [min, max); an empty range gives min and still takes its draw. */
  draw(min, max) {
    const span = max > min ? max - min : 0;
    return min + Math.floor((this.next() * span) / 2 ** 32);
  }

  /** A single-precision value in [0, 1]. */
  unit() {
    return Math.fround((this.next() >>> 8) / 0xffffff);
  }
}

const DIRECTIONS = [
  [1, 0],
  [-1, 0],
  [0, 1],
  [0, -1],
  [1, 1],
  [-1, -1],
  [1, -1],
  [-1, 1],
];
const PUSH_INSIDE_CHANCE = Math.fround(0.8);
const STRAIGHT_TRIES_PER_WORD = 250;
const BENDING_TRIES_PER_WORD = 30;
const BENDING_TRIES_PER_STEP = 11;
const EMPTY = '.';

/** Cells are numbered row by row; a cell's letter is a string of one character, or EMPTY. */
class Grid {
  constructor(side, random) {
    this.side = side;
    this.random = random;
    this.clear();
  }

  clear() {
    this.cells = Array(this.side * this.side).fill(EMPTY);
    this.listed = [];
    this.isListed = new Set();
  }

  list(word) {
    this.listed.push(word.text);
    this.isListed.add(word.text);
  }

  contains(x, y) {
    return x >= 0 && y >= 0 && x < this.side && y < this.side;
  }

  at(x, y) {
    return this.cells[y * this.side + x];
  }

  /** The start of a straight run for the word, pushed inside most times that it would leave the grid. */
  fit(word, x, y, [dx, dy]) {
    const endX = x + dx * (word.letters.length - 1);
    const endY = y + dy * (word.letters.length - 1);
    if (this.contains(endX, endY)) return y * this.side + x;
    if (this.random.unit() >= PUSH_INSIDE_CHANCE) return -1;
    const clamp = (value) => Math.min(Math.max(value, 0), this.side - 1);
    const [pushedX, pushedY] = [x + clamp(endX) - endX, y + clamp(endY) - endY];
    return this.contains(pushedX, pushedY) ? pushedY * this.side + pushedX : -1;
  }

  /** The daily grid has no limit of three-letter words, so only crossings and hidden words refuse one. */
  writeWord(word, start, [dx, dy]) {
    const { letters } = word;
    const step = dy * this.side + dx;
    let shared = 0;
    for (let i = 0, cell = start; i < letters.length; i += 1, cell += step) {
      const letter = this.cells[cell];
      if (letter === EMPTY) continue;
      if (letter !== letters[i]) return false;
      shared += 1;
    }
    if (shared === letters.length) {
      if (letters.length === 3) return false;
      if (letters.length === 4 && this.isListed.has([...letters].reverse().join(''))) return false;
    }
    for (let i = 0, cell = start; i < letters.length; i += 1, cell += step) this.cells[cell] = letters[i];
    return true;
  }
}

/** The straight directions in turn: all eight once, then mostly the diagonals. */
function directionSchedule() {
  let index = 0;
  let last = DIRECTIONS.length - 1;
  return (numListed) => {
    const direction = DIRECTIONS[index];
    if (index === last) {
      const upright = numListed % 5 === 0;
      index = upright ? 0 : 3;
      last = upright ? 4 : DIRECTIONS.length - 1;
    }
    index += 1;
    return direction;
  };
}

function placeStraight(grid, words) {
  const nextDirection = directionSchedule();
  for (const word of words) {
    if (grid.isListed.has(word.text)) continue;
    for (let attempt = 0; attempt < STRAIGHT_TRIES_PER_WORD; attempt += 1) {
      const x = grid.random.draw(0, grid.side);
      const y = grid.random.draw(0, grid.side);
      const direction = nextDirection(grid.listed.length);
      const start = grid.fit(word, x, y, direction);
      if (start < 0 || !grid.writeWord(word, start, direction)) continue;
      grid.list(word);
      break;
    }
  }
  return grid.listed.length > 0;
}

function accepts(grid, x, y, letter) {
  return grid.contains(x, y) && (grid.at(x, y) === EMPTY || grid.at(x, y) === letter);
}

/** Wanders from the start cell; the last letter needs a way out too. A refusal leaves the grid as it was. */
function writeWordBending(grid, word, x, y) {
  const path = [];
  for (const letter of word.letters) {
    if (!accepts(grid, x, y, letter)) return false;
    path.push(y * grid.side + x);
    let found = false;
    for (let i = 0; i < BENDING_TRIES_PER_STEP && !found; i += 1) {
      const [dx, dy] = DIRECTIONS[grid.random.draw(0, DIRECTIONS.length)];
      const isNew = !path.includes((y + dy) * grid.side + x + dx);
      if (accepts(grid, x + dx, y + dy, letter) && isNew) [x, y, found] = [x + dx, y + dy, true];
    }
    if (!found) return false;
  }
  path.forEach((cell, i) => {
    grid.cells[cell] = word.letters[i];
  });
  return true;
}

function placeBending(grid, words) {
  for (const word of words) {
    for (let attempt = 0; attempt < BENDING_TRIES_PER_WORD; attempt += 1) {
      const x = grid.random.draw(0, grid.side);
      const y = grid.random.draw(0, grid.side);
      if (grid.isListed.has(word.text) || !writeWordBending(grid, word, x, y)) continue;
      grid.list(word);
      break;
    }
  }
  return grid.listed.length > 0;
}

const mixedCategories = new Map();

/** The mixed category of a language, in the order of its source. */
function mixedWords(language) {
  if (mixedCategories.has(language)) return mixedCategories.get(language);
  const words = [];
  let inMixed = false;
  for (const line of fs.readFileSync(path.join(CONTENT, language, 'words.txt'), 'utf8').split('\n')) {
    const text = line.trim();
    if (text === '' || text.startsWith('//')) continue;
    if (text.startsWith('[') && text.includes(']')) {
      inMixed = text.slice(1, text.indexOf(']')) === MIXED_CATEGORY;
    } else if (inMixed) {
      words.push(...text.split(/[ \t]+/));
    }
  }
  mixedCategories.set(language, words);
  return words;
}

/** `date` is "2026-12-18"; the parts are summed, the month thirty times. */
function dailySeed(date, mode) {
  const parts = date.split('-').map((part) => parseInt(part, 10) || 0);
  const sum = parts.reduce((total, part, i) => total + part * (i === 1 ? SEED_DAYS_PER_MONTH : 1), 0);
  return (SEED_PER_MODE * (mode + 1) + sum) | 0;
}

/** The words of the day's grid of `mode` in `language`, in the order that they were laid. */
function dailyWords(language, date, mode) {
  const side = mode === MODES.freeDraw ? 8 : 9;
  const seen = new Set();
  const candidates = [];
  for (const text of mixedWords(language)) {
    const letters = Array.from(text);
    if (!seen.has(text) && letters.length > 0 && letters.length <= side) candidates.push({ text, letters });
    seen.add(text);
  }
  const random = new Pcg32(dailySeed(date, mode));
  for (let i = 0; i < candidates.length; i += 1) {
    const j = random.draw(0, candidates.length);
    [candidates[i], candidates[j]] = [candidates[j], candidates[i]];
  }
  const grid = new Grid(side, random);
  const place = mode === MODES.freeDraw ? placeBending : placeStraight;
  for (let attempt = 1; attempt < GENERATOR_TRIES; attempt += 1) {
    grid.clear();
    if (place(grid, candidates)) break;
  }
  return grid.listed;
}

// Finding a word takes at least a touch and a drag across its letters, however well the player reads the grid.
const MIN_MS_PER_WORD = 200;
const MIN_MS_PER_LETTER = 40;
const MAX_KEPT_DAYS = 2000;
const shortestTimes = new Map();

/** The least time in which the day's grid of `mode` in `language` can be solved, in milliseconds. */
function shortestTime(language, date, mode) {
  const key = `${language} ${date} ${mode}`;
  if (!shortestTimes.has(key)) {
    if (shortestTimes.size >= MAX_KEPT_DAYS) shortestTimes.clear();
    const words = dailyWords(language, date, mode);
    const letters = words.reduce((sum, word) => sum + Array.from(word).length, 0);
    shortestTimes.set(key, words.length * MIN_MS_PER_WORD + letters * MIN_MS_PER_LETTER);
  }
  return shortestTimes.get(key);
}

module.exports = { MODES, Pcg32, dailySeed, dailyWords, shortestTime };
