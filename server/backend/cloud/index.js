// Registers the cloud functions and triggers.
'use strict';

const parts = [require('./daily'), require('./board'), require('./chat'), require('./accounts')];

function registerCloudCode(services) {
  Parse.Cloud.define('getServerTime', () => Date.now());
  for (const register of parts) register(services);
}

module.exports = { registerCloudCode };
