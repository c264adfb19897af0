-- Who uploaded which file. A file whose owner is gone waits here to be removed.
CREATE TABLE IF NOT EXISTS stored_files (
    name text PRIMARY KEY,
    owner text REFERENCES "_User" ("objectId") ON DELETE SET NULL,
    serial bigint GENERATED ALWAYS AS IDENTITY
);
CREATE INDEX IF NOT EXISTS stored_files_by_owner ON stored_files (owner);

-- The accounts that have shown the network's token for a social id.
CREATE TABLE IF NOT EXISTS social_proofs (
    player text REFERENCES "_User" ("objectId") ON DELETE CASCADE,
    social_id text,
    PRIMARY KEY (player, social_id)
);

-- parse-server leaves these look-ups without an index.
CREATE INDEX IF NOT EXISTS users_by_social_id ON "_User" ("fbID") WHERE "fbID" <> '';
CREATE INDEX IF NOT EXISTS sessions_by_token ON "_Session" ("sessionToken");
CREATE INDEX IF NOT EXISTS sessions_by_user ON "_Session" ("user");
CREATE INDEX IF NOT EXISTS installations_by_id ON "_Installation" ("installationId");
CREATE INDEX IF NOT EXISTS screenshots_by_owner ON "Screenshots" (owner);
CREATE INDEX IF NOT EXISTS sessions_by_installation ON "_Session" (lower("installationId"));

ALTER TABLE stored_files ADD COLUMN IF NOT EXISTS uploaded_at timestamptz NOT NULL DEFAULT now();

-- A new save lets go of the file that the row named before, in the same transaction as the row's update: two saves
-- that overlap can then never leave the row naming a file that is gone. So does an upload that no save named within
-- the hour. Files without an owner are removed once the update is committed.
CREATE OR REPLACE FUNCTION release_replaced_save() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE stored_files SET owner = NULL
    WHERE owner = NEW."objectId" AND name LIKE '%.txt' AND name <> coalesce(regexp_replace(NEW.prefs, '^.*/', ''), '')
      AND (name = regexp_replace(OLD.prefs, '^.*/', '') OR uploaded_at < now() - interval '1 hour');
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER release_replaced_save AFTER UPDATE OF prefs ON "_User"
    FOR EACH ROW WHEN (OLD.prefs IS DISTINCT FROM NEW.prefs) EXECUTE FUNCTION release_replaced_save();

-- The social id that the player has proved with the network's token, or nothing.
CREATE OR REPLACE FUNCTION verified_social_id(_player text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT "fbID" FROM "_User" JOIN social_proofs ON player = "objectId" AND social_id = "fbID"
                     WHERE "objectId" = _player AND "fbID" <> ''), '')
$$;

-- Which account made an installation: the first whose session was opened under its id. Others may sign up naming the
-- same id, but never own it.
CREATE TABLE IF NOT EXISTS installation_owners (
    installation text PRIMARY KEY,
    player text NOT NULL REFERENCES "_User" ("objectId") ON DELETE CASCADE
);

-- The owner of an installation, claimed for the account of its first session when it has none yet.
CREATE OR REPLACE FUNCTION installation_owner(_installation text) RETURNS text LANGUAGE sql AS $$
    WITH claimed AS (
        INSERT INTO installation_owners
        SELECT lower(_installation), "user" FROM "_Session"
        WHERE lower("installationId") = lower(_installation) AND "user" IS NOT NULL
        ORDER BY "createdAt" LIMIT 1
        ON CONFLICT DO NOTHING RETURNING player)
    SELECT coalesce((SELECT player FROM claimed),
                    (SELECT player FROM installation_owners WHERE installation = lower(_installation)))
$$;

CREATE OR REPLACE FUNCTION file_name(url text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(url, '^.*/', '')
$$;

-- Rows name an account's files, and releases let go of them, one at a time for each account, so that no release lets
-- go of a file that a row is naming meanwhile. The lock is held until the end of the transaction.
CREATE OR REPLACE FUNCTION lock_files_of(_player text) RETURNS void LANGUAGE sql AS $$
    SELECT pg_advisory_xact_lock(hashtext('stored_files'), hashtext(_player))
$$;

-- Lets go of the uploads of `_player`, older than `_age`, that neither the player's row nor a screenshot names.
CREATE OR REPLACE FUNCTION release_unnamed_files(_player text, _age interval) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM lock_files_of(_player);
    UPDATE stored_files SET owner = NULL
    WHERE owner = _player AND uploaded_at <= now() - _age
      AND name IS DISTINCT FROM (SELECT file_name(prefs) FROM "_User" WHERE "objectId" = _player)
      AND NOT EXISTS (SELECT FROM "Screenshots" WHERE owner = _player AND file_name("screenshotUrl") = stored_files.name);
END $$;

CREATE INDEX IF NOT EXISTS stored_files_by_upload ON stored_files (uploaded_at) WHERE owner IS NOT NULL;

-- A row may name only a file that its player still holds, checked under the player's lock.
CREATE OR REPLACE FUNCTION require_own_file(_player text, _url text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM lock_files_of(_player);
    IF NOT EXISTS (SELECT FROM stored_files WHERE name = file_name(_url) AND owner = _player) THEN
        RAISE EXCEPTION 'the file is not the player''s';
    END IF;
END $$;

CREATE OR REPLACE FUNCTION name_save() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM require_own_file(NEW."objectId", NEW.prefs);
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER name_save BEFORE UPDATE OF prefs ON "_User"
    FOR EACH ROW WHEN (NEW.prefs IS DISTINCT FROM OLD.prefs AND NEW.prefs IS NOT NULL) EXECUTE FUNCTION name_save();

-- A player keeps the newest few shared screenshots; the files of older ones are let go with the next release.
CREATE OR REPLACE FUNCTION name_screenshot() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM require_own_file(NEW.owner, NEW."screenshotUrl");
    DELETE FROM "Screenshots" WHERE "objectId" IN (
        SELECT "objectId" FROM "Screenshots" WHERE owner = NEW.owner ORDER BY "createdAt" DESC OFFSET 4);
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER name_screenshot BEFORE INSERT ON "Screenshots"
    FOR EACH ROW EXECUTE FUNCTION name_screenshot();
