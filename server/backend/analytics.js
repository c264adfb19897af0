// The in-house analytics service: a plain parse-server with an application id and a database of its own.
'use strict';

const { readConfig } = require('./lib/config');
const { Database } = require('./lib/database');
const { analyticsClasses } = require('./lib/classes');
const { listen, run, startParse } = require('./lib/hosting');

run(async () => {
  const config = readConfig(process.env);
  const database = new Database(config.databaseUrl);
  const parse = await database.exclusively(() => startParse(config, analyticsClasses, { clientKey: config.clientKey }));
  // An event's value is a level number or a text, but a column has one type.
  Parse.Cloud.beforeSave('PellanEvent', ({ object }) => {
    object.set('event_value', String(object.get('event_value') ?? ''));
  });
  await listen(config, parse.app);
});
