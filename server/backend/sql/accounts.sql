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
