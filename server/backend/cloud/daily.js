// The cloud functions of the daily tables. The queries are in sql/daily.sql.
'use strict';

const args = require('./arguments');
const { RateLimit } = require('../lib/rates');
const { MODES, shortestTime: dailyTime } = require('./dailyWords');

const TABLES = [
  'DailyPuzzleClassic',
  'DailyPuzzleMarathon',
  'DailyPuzzleFreeDraw',
  'DailyPuzzleBlitz',
  'DailyPuzzleLeaderboard',
];
const CUMULATIVE = 'DailyPuzzleLeaderboard';
const MODE_OF = {
  DailyPuzzleClassic: MODES.classic,
  DailyPuzzleMarathon: MODES.marathon,
  DailyPuzzleFreeDraw: MODES.freeDraw,
  DailyPuzzleBlitz: MODES.blitz,
};
const MAX_FRIENDS = 5001;
const MAX_KEPT_DAYS = 500;

// The game posts a time of 0 for this day before it opens the ranking of a day that it has not played.
const PLACEHOLDER_DAY = '2020-01-01';

const table = (value, name = 'puzzleClassName') => args.oneOf(value, name, TABLES);
const tableOfDay = (params) => [table(params.puzzleClassName), args.language(params.language), args.date(params.date)];

/** Hides a result from parse-server's search for objects of its own, which takes longer than the query. */
const plainJson = (result) => ({ toJSON: () => result });

// Each daily posts once when won, and the cumulative table catches up on at most thirty days at once.
const posts = new RateLimit({ burst: 40, refillMs: 3000 });

/** The least time that a post to `board` can hold: the cumulative one may lack some of the day's four times. */
function shortestTime(board, language, day) {
  if (board === CUMULATIVE) return Math.min(...Object.values(MODE_OF).map((mode) => dailyTime(language, day, mode)));
  return dailyTime(language, day, MODE_OF[board]);
}

module.exports = function registerDaily({ database }) {
  // The first hundred of recently asked days. The database says at each call whether a kept list still holds.
  const leaders = new Map();

  Parse.Cloud.define('setDailyScore', (request) => {
    const user = args.caller(request);
    const { params } = request;
    const score = args.wholeNumber(params.score, 'score');
    // The friends' rankings find a player by social id, so it is the one that the player has proved, never "fbId".
    args.text(params.fbId ?? '', 'fbId');
    const player = [user.id, user.getUsername(), ...args.userDetail(params.userDetail)];
    const [board, language] = tableOfDay(params);
    if (score === 0) return args.check(params.date === PLACEHOLDER_DAY, 'score', { count: 0, rank: 0 });
    const day = args.offeredDay(params.date);
    if (!posts.take(user.id)) throw args.tooOften('scores');
    args.check(score >= shortestTime(board, language, day), 'score');
    const post = 'SELECT post_daily_score($1, $2, $3, $4, $5, $6, verified_social_id($5), $7, $8, $9)';
    return database.value(post, [board, language, day, score, ...player]);
  });

  Parse.Cloud.define('getDailyPuzzlePlayedCounts', async (request) => {
    const user = args.caller(request);
    const { params } = request;
    const values = [args.language(params.language), args.date(params.date), user.id];
    const result = {};
    for (const name of args.list(params.puzzles, 'puzzles', TABLES.length, table)) {
      result[name] = await database.value('SELECT daily_overview($1, $2, $3, $4)', [name, ...values]);
    }
    return result;
  });

  Parse.Cloud.define('getDailyScoresForFriends', async (request) => {
    const user = args.caller(request);
    const friends = args.list(request.params.friends, 'friends', MAX_FRIENDS, args.text);
    const day = tableOfDay(request.params);
    const known = leaders.get(day.join());
    const [ranking] = await database.rows(
      'SELECT * FROM daily_leaders($1, $2, $3, $4), daily_friends($1, $2, $3, $5, $6)',
      [...day, known?.version, user.id, friends],
    );
    if (ranking.leaderboard) {
      if (leaders.size >= MAX_KEPT_DAYS) leaders.clear();
      leaders.set(day.join(), { version: ranking.version, leaderboard: ranking.leaderboard });
    }
    return plainJson({
      leaderboard: ranking.leaderboard ?? known.leaderboard,
      friends: ranking.friends,
      user: ranking.own,
    });
  });
};
