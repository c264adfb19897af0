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
