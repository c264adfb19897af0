// Triggers that keep user rows sound and remove what an account no longer needs.
'use strict';

const args = require('./arguments');
const { RateLimit } = require('../lib/rates');

const fileNameOf = (url) => String(url).split('/').pop();
const { tooOften } = args;
// A save after each round, and a screenshot now and then.
const uploads = new RateLimit({ burst: 4, refillMs: 15_000 });
// An upload that no row names by then was forgotten. Each process looks once a minute.
const FORGOTTEN_AFTER = '2 minutes';
const SWEEP_MS = 60_000;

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

  /** Lets go of the files of the accounts that have forgotten uploads, one account at a time, and removes them. */
  async function sweep(since) {
    const owners = await database.rows(
      `SELECT DISTINCT owner FROM stored_files
       WHERE owner IS NOT NULL AND uploaded_at > $1 AND uploaded_at <= now() - $2::interval`,
      [since, FORGOTTEN_AFTER],
    );
    for (const { owner } of owners) {
      await database.rows('SELECT release_unnamed_files($1, $2)', [owner, FORGOTTEN_AFTER]);
    }
    await removeFiles('owner IS NULL');
  }

  const sweepLater = (since) =>
    setTimeout(() => {
      const started = new Date(Date.now() - 2 * SWEEP_MS);
      sweep(since)
        .catch((error) => console.warn(`forgotten uploads stay for now: ${error.message}`))
        .finally(() => sweepLater(started));
    }, SWEEP_MS).unref();
  sweepLater(new Date(0));

  // Only the file being written may be unnamed: what the account uploaded before and did not name is let go.
  Parse.Cloud.beforeSave(Parse.File, async ({ user }) => {
    if (!user) return;
    if (!uploads.take(user.id)) throw tooOften('uploads');
    await database.rows('SELECT release_unnamed_files($1, $2)', [user.id, '0 seconds']);
    await removeFiles('owner IS NULL');
  });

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
