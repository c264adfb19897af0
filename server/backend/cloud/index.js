// Registers the cloud functions and triggers.
'use strict';

const args = require('./arguments');

const parts = [require('./daily'), require('./board'), require('./chat'), require('./accounts')];

function registerCloudCode(services) {
  args.configure(services.config);
  Parse.Cloud.define('getServerTime', () => Date.now());
  for (const register of parts) register(services);
}

module.exports = { registerCloudCode };
