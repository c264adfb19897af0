// The backend: parse-server on PostgreSQL with the game's cloud functions, behind the routes of lib/gateway.js.
'use strict';

const { readConfig } = require('./lib/config');
const { Database } = require('./lib/database');
const { gateway } = require('./lib/gateway');
const { gameClasses } = require('./lib/classes');
const { listen, run, startParse } = require('./lib/hosting');
const { SocialVerifier } = require('./lib/socialVerifier');
const { registerCloudCode } = require('./cloud');

run(async () => {
  const config = readConfig(process.env);
  const database = new Database(config.databaseUrl);
  const social = new SocialVerifier(config.socialAddress, config.socialAppId);

  const parse = await database.migrate(() =>
    startParse(config, gameClasses, {
      fileUpload: { enableForAuthenticatedUser: true, fileExtensions: ['^(txt|png)$'] },
      maxUploadSize: '8mb',
    }),
  );
  registerCloudCode({ database, social, files: parse.config.filesController.adapter, config });
  await listen(config, gateway({ database, social, config }), parse.app);
});
