// The cloud functions of the daily tables. The queries are in sql/daily.sql.
'use strict';

const args = require('./arguments');

const TABLES = ['DailyPuzzleClassic', 'DailyPuzzleMarathon', 'DailyPuzzleFreeDraw', 'DailyPuzzleBlitz', 'DailyPuzzleLeaderboard'];
const MAX_FRIENDS = 5001;

// The game posts a time of 0 for this day before it opens the ranking of a day that it has not played.
const PLACEHOLDER_DAY = '2020-01-01';

const table = (value, name = 'puzzleClassName') => args.oneOf(value, name, TABLES);
const tableOfDay = (params) => [table(params.puzzleClassName), args.language(params.language), args.date(params.date)];

module.exports = function registerDaily({ database }) {
  Parse.Cloud.define('setDailyScore', (request) => {
    const user = args.caller(request);
    const { params } = request;
    const score = args.wholeNumber(params.score, 'score');
    const player = [user.id, user.getUsername(), args.text(params.fbId ?? '', 'fbId'), ...args.userDetail(params.userDetail)];
    const values = [...tableOfDay(params), score, ...player];
    if (score === 0) return args.check(params.date === PLACEHOLDER_DAY, 'score', { count: 0, rank: 0 });
    return database.value('SELECT post_daily_score($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)', values);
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

  Parse.Cloud.define('getDailyScoresForFriends', (request) => {
    const user = args.caller(request);
    const friends = args.list(request.params.friends, 'friends', MAX_FRIENDS, args.text);
    const values = [...tableOfDay(request.params), user.id, friends];
    return database.value('SELECT daily_ranking($1, $2, $3, $4, $5)', values);
  });
};
