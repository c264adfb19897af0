// Signs the short-lived tickets with which a player proves their id to the chat relay.
'use strict';

const crypto = require('node:crypto');
const args = require('./arguments');

const TICKET_SECONDS = 120;

module.exports = function registerChat({ social, config }) {
  Parse.Cloud.define('chatTicket', async (request) => {
    const user = args.caller(request);
    const userId = args.text(request.params.userId, 'userId');
    if (!config.relaySecret) throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'There is no relay.');
    if (userId !== user.getUsername()) await social.require(request.headers, userId);

    const expiry = Math.floor(Date.now() / 1000) + TICKET_SECONDS;
    const signature = crypto
      .createHmac('sha256', config.relaySecret.trim())
      .update(`${expiry}.${userId}`)
      .digest('hex');
    return { userId, ticket: `${expiry}.${signature}` };
  });
};
