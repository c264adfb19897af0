// Triggers that keep user rows sound and remove what an account no longer needs.
'use strict';

const args = require('./arguments');

const fileNameOf = (url) => String(url).split('/').pop();

module.exports = function registerAccounts({ database, files, config }) {
  async function removeFiles(condition, values) {
    for (const { name } of await database.rows(`SELECT name FROM stored_files WHERE ${condition}`, values)) {
      try {
        await files.deleteFile(name);
      } catch (error) {
        if (error.code !== 'ENOENT') throw error;
      }
      await database.rows('DELETE FROM stored_files WHERE name = $1', [name]);
    }
  }

  async function requireOwnFile(userId, url, field) {
    const name = fileNameOf(url);
    // Games download from this address, so it must be ours and not merely end like one of ours.
    args.check(url === `${config.publicUrl}/files/${config.appId}/${name}`, field);
    const owned = await database.rows('SELECT FROM stored_files WHERE name = $1 AND owner = $2', [name, userId]);
    args.check(owned.length > 0, field);
  }

  Parse.Cloud.afterSave(Parse.File, async ({ file, user }) => {
    if (user) await database.rows('INSERT INTO stored_files (name, owner) VALUES ($1, $2)', [file.name(), user.id]);
  });

  Parse.Cloud.beforeSave(Parse.User, async ({ object, original }) => {
    // User names and social ids are both chat ids. Social ids are digits, so no user name may be.
    args.check(!/^\d+$/.test(args.text(object.getUsername(), 'username')), 'username');
    if (object.get('prefs') !== original?.get('prefs')) await requireOwnFile(object.id, object.get('prefs'), 'prefs');
  });

  // The row's update has let go of the save that it replaced (sql/accounts.sql).
  Parse.Cloud.afterSave(Parse.User, async ({ object, original }) => {
    if (object.get('prefs') !== original?.get('prefs')) await removeFiles('owner IS NULL');
  });

  Parse.Cloud.beforeSave('Screenshots', async (request) => {
    const user = args.caller({ user: request.user, params: {} });
    await requireOwnFile(user.id, request.object.get('screenshotUrl'), 'screenshotUrl');
    request.object.set('owner', user);
  });

  // Scores and points go with the row, by their foreign keys. Anyone can sign up naming any installation, so one that
  // another account's session names stays.
  Parse.Cloud.afterDelete(Parse.User, async ({ object }) => {
    await database.rows(
      `WITH screenshots AS (DELETE FROM "Screenshots" WHERE owner = $1),
            sessions AS (DELETE FROM "_Session" WHERE "user" = $1 RETURNING "installationId")
       DELETE FROM "_Installation" installation
       WHERE "installationId" IN (SELECT lower("installationId") FROM sessions)
         AND NOT EXISTS (SELECT FROM "_Session" other
                         WHERE lower(other."installationId") = installation."installationId" AND other."user" <> $1)`,
      [object.id],
    );
    await removeFiles('owner IS NULL');
  });
};
