// The cloud functions of the leader-points boards and their monthly prizes. The queries are in sql/board.sql.
'use strict';

const args = require('./arguments');

module.exports = function registerBoard({ database }) {
  Parse.Cloud.define('setGlobalBoard', async (request) => {
    const { params } = request;
    const values = [
      args.caller(request).id,
      args.language(params.language),
      args.wholeNumber(params.scoreGlobal, 'scoreGlobal'),
      args.wholeNumber(params.scoreLanguage, 'scoreLanguage'),
      ...args.userDetail(params.userDetail),
    ];
    const counted = await database.value('SELECT post_leader_points($1, $2, $3, $4, $5, $6, $7)', values);
    // More points than the days since the account or the month began can give were never won.
    return { monthlyPointsCounted: args.check(counted !== null, 'scoreGlobal', counted) };
  });

  Parse.Cloud.define('getGlobalBoard', (request) => {
    const values = [args.caller(request).id, args.language(request.params.language)];
    return database.value('SELECT leader_boards($1, $2)', values);
  });

  // Claiming the prize and acknowledging a month without one are the same step, and it succeeds once a month.
  Parse.Cloud.define('userGiftClaimed', async (request) => {
    const claimed = await database.rows(
      `UPDATE leader_points SET acknowledged_month = this_month()
       WHERE player = $1 AND acknowledged_month < this_month() RETURNING player`,
      [args.caller(request).id],
    );
    if (claimed.length === 0) throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'There is nothing to claim.');
    return { isClaimed: '1' };
  });
};
