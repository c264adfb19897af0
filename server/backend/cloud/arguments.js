// Checks of a cloud function's arguments. Each answers the value or throws, before anything is stored.
'use strict';

// The game's own list; the backend runs from a checkout of the whole project.
const LANGUAGES = require('../../../content/languages/languages.json').map((language) => language.code);
const MAX_INTEGER = 2 ** 31 - 1;
const MAX_TEXT_LENGTH = 128;
// Play without a pause since the game's first day, a round every ten seconds at the most experience that a round gives,
// stays far below this level.
const MAX_LEVEL = 10_000;
// The game shortens names to 13 characters; other names are cut here.
const MAX_NAME_LENGTH = 24;
const UNNAMED = 'Player';
// Control and formatting characters (bell, escapes, zero-width spaces, byte-order marks, bidirectional overrides),
// line and paragraph separators, unassigned and private code points.
const INVISIBLE = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}\p{Cn}\p{Co}]/gu;
// A built-in picture by its index, or "fb:" and a social id of ASCII letters and digits, which is what the game shows.
const PICTURE = /^(-?\d{1,6}|fb:[A-Za-z0-9]{1,64})$/;

function check(isValid, name, value) {
  if (!isValid) throw new Parse.Error(Parse.Error.VALIDATION_ERROR, `"${name}" is missing or malformed.`);
  return value;
}

const oneOf = (value, name, choices) => check(choices.includes(value), name, value);
const language = (value) => oneOf(value, 'language', LANGUAGES);
const wholeNumber = (value, name) => check(Number.isInteger(value) && value >= 0 && value <= MAX_INTEGER, name, value);

function text(value, name) {
  const isText = typeof value === 'string' && value.isWellFormed() && !value.includes('\0');
  return check(isText && value.length <= MAX_TEXT_LENGTH, name, value);
}

/** What an account asks for more often than the game does. */
const tooOften = (what) => new Parse.Error(Parse.Error.REQUEST_LIMIT_EXCEEDED, `Too many ${what}. Wait a little.`);

function list(value, name, maxLength, checkItem) {
  return check(Array.isArray(value) && value.length <= maxLength, name, value).map((item) => checkItem(item, name));
}

const DAY_MS = 24 * 60 * 60 * 1000;
// The game's first days. A device's day may be the server's next one, in the time zones east of UTC.
const FIRST_DAY = Date.parse('2020-01-01');
const DAYS_AHEAD = 1;

let fixedToday;

/** The start of the server's UTC today, or of the day that the settings fix for tests. */
const today = () => fixedToday ?? Math.floor(Date.now() / DAY_MS) * DAY_MS;

function configure({ testToday }) {
  fixedToday = testToday || undefined;
}

/** A day that exists, as YYYY-MM-DD, from the game's first days up to the server's tomorrow. */
function date(value) {
  const time = typeof value === 'string' && /^[12]\d{3}-\d\d-\d\d$/.test(value) ? Date.parse(value) : NaN;
  const isNear = time >= FIRST_DAY && time <= today() + DAYS_AHEAD * DAY_MS;
  return check(isNear && new Date(time).toISOString().startsWith(value), 'date', value);
}

// The game offers the thirty days up to the device's today, which may be the server's yesterday or tomorrow. A round
// started before midnight may end after it.
const DAYS_OFFERED = 30;
const DAYS_BEHIND = DAYS_OFFERED + 1;

/** A day that the game offers a player now. */
function offeredDay(value) {
  return check(Date.parse(date(value)) >= today() - DAYS_BEHIND * DAY_MS, 'date', value);
}

/**
 * A name as every other player sees it: without what would not show or would change what follows it, blanks made
 * single, and not longer than the cap. Nothing left gives the game's own word for a player.
 */
function name(value) {
  const visible = text(value, 'name').replace(INVISIBLE, '').replace(/\s+/gu, ' ').trim();
  const cut = Array.from(visible).slice(0, MAX_NAME_LENGTH).join('').trim();
  return cut === '' ? UNNAMED : cut;
}

const picture = (value) => check(typeof value === 'string' && PICTURE.test(value), 'profile_pic', value);
const level = (value) => check(wholeNumber(value, 'level') >= 1 && value <= MAX_LEVEL, 'level', value);

/** What the boards show of a player, as [name, level, picture]. The id is never taken from the caller. */
function userDetail(value) {
  return [name(value?.name), level(value?.level), picture(value?.profile_pic)];
}

/** The signed-in user. A call may name a user, but only that one. */
function caller(request) {
  if (!request.user) throw new Parse.Error(Parse.Error.INVALID_SESSION_TOKEN, 'Sign in first.');
  if (request.params.user !== undefined && request.params.user !== request.user.id) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'A player can only act for their own account.');
  }
  return request.user;
}

module.exports = {
  caller,
  check,
  configure,
  date,
  language,
  list,
  offeredDay,
  oneOf,
  text,
  tooOften,
  userDetail,
  wholeNumber,
};
