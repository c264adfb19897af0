// The object classes of both services: their fields, and what a client may do with them.
'use strict';

const ANYONE = { '*': true };
const SIGNED_IN = { requiresAuthentication: true };

const ofType = (type, ...names) => Object.fromEntries(names.map((name) => [name, { type }]));
const userPointer = { type: 'Pointer', targetClass: '_User' };

/** Whatever is not allowed here is refused: nobody lists objects or adds fields. */
function objectClass(className, fields, allowed) {
  const refused = { find: {}, count: {}, get: {}, create: {}, update: {}, delete: {}, addField: {} };
  return { className, fields, classLevelPermissions: { ...refused, protectedFields: {}, ...allowed } };
}

// Each user row's own access list narrows "signed in" down to that user.
const ownRowOnly = { create: ANYONE, get: SIGNED_IN, update: SIGNED_IN, delete: SIGNED_IN };

const gameClasses = [
  objectClass(
    '_User',
    ofType(
      'String',
      'appId',
      'appVersion',
      'appMarket',
      'hints',
      'fbInvitationsCount',
      'fbID',
      'fbMail',
      'name',
      'language',
      'prefs',
    ),
    ownRowOnly,
  ),
  objectClass(
    '_Installation',
    ofType('String', 'deviceLanguage', 'deviceModel', 'deviceName', 'deviceID', 'deviceOS', 'channelUris'),
    { create: ANYONE, update: ANYONE },
  ),
  objectClass('Screenshots', { ...ofType('String', 'screenshotUrl'), owner: userPointer }, { create: SIGNED_IN }),
];

const deviceFacts = {
  ...ofType('String', 'app_platform', 'app_language', 'app_country', 'app_version', 'package_name'),
  ...ofType('Date', 'install_date'),
  ...ofType('Object', 'ab_tests', 'attribution'),
};
const recordFacts = { ...deviceFacts, ...ofType('Number', 'since_install'), user: userPointer };

const analyticsClasses = [
  objectClass('_User', deviceFacts, ownRowOnly),
  objectClass(
    'PellanSession',
    { ...recordFacts, ...ofType('Number', 'session_time') },
    { create: SIGNED_IN, update: { pointerFields: ['user'] } },
  ),
  objectClass(
    'PellanEvent',
    { ...recordFacts, ...ofType('String', 'event_name', 'event_value'), ...ofType('Object', 'props') },
    { create: SIGNED_IN },
  ),
];

module.exports = { gameClasses, analyticsClasses };
