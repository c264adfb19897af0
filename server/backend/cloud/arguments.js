// Checks of a cloud function's arguments. Each answers the value or throws, before anything is stored.
'use strict';

// The game's own list; the backend runs from a checkout of the whole project.
const LANGUAGES = require('../../../content/languages/languages.json').map((language) => language.code);
const MAX_INTEGER = 2 ** 31 - 1;
const MAX_TEXT_LENGTH = 128;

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

function list(value, name, maxLength, checkItem) {
  return check(Array.isArray(value) && value.length <= maxLength, name, value).map((item) => checkItem(item, name));
}

const DAY_MS = 24 * 60 * 60 * 1000;
// The game's first days. A device's day may be the server's next one, in the time zones east of UTC.
const FIRST_DAY = Date.parse('2020-01-01');
const DAYS_AHEAD = 1;

/** A day that exists, as YYYY-MM-DD, from the game's first days up to the server's tomorrow. */
function date(value) {
  const time = typeof value === 'string' && /^[12]\d{3}-\d\d-\d\d$/.test(value) ? Date.parse(value) : NaN;
  const today = Math.floor(Date.now() / DAY_MS) * DAY_MS;
  const isNear = time >= FIRST_DAY && time <= today + DAYS_AHEAD * DAY_MS;
  return check(isNear && new Date(time).toISOString().startsWith(value), 'date', value);
}

/** What the boards show of a player, as [name, level, picture]. The id is never taken from the caller. */
function userDetail(value) {
  return [text(value?.name, 'name'), wholeNumber(value?.level, 'level'), text(value?.profile_pic, 'profile_pic')];
}

/** The signed-in user. A call may name a user, but only that one. */
function caller(request) {
  if (!request.user) throw new Parse.Error(Parse.Error.INVALID_SESSION_TOKEN, 'Sign in first.');
  if (request.params.user !== undefined && request.params.user !== request.user.id) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'A player can only act for their own account.');
  }
  return request.user;
}

module.exports = { caller, check, date, language, list, oneOf, text, userDetail, wholeNumber };
