// The in-house analytics service: a plain parse-server with an application id and a database of its own.
'use strict';

const { readConfig } = require('./lib/config');
const { Database } = require('./lib/database');
const { analyticsClasses } = require('./lib/classes');
const { listen, run, startParse } = require('./lib/hosting');

function requireOwnRecord({ object, user, master }) {
  if (master || (user && object.get('user')?.id === user.id)) return;
  throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'A record must name the account that sends it.');
}

run(async () => {
  const config = readConfig(process.env);
  const database = new Database(config.databaseUrl);
  const options = { clientKey: config.clientKey, fileUpload: { enableForAuthenticatedUser: false } };
  const parse = await database.exclusively(() => startParse(config, analyticsClasses, options));
  Parse.Cloud.beforeSave('PellanSession', requireOwnRecord);
  Parse.Cloud.beforeSave('PellanEvent', (request) => {
    requireOwnRecord(request);
    // An event's value is a level number or a text, but a column has one type.
    const { object } = request;
    object.set('event_value', String(object.get('event_value') ?? ''));
  });
  await listen(config, parse.app);
});
