-- The daily tables: each player's best time by table, language and day. Equal times share a rank.
CREATE TABLE IF NOT EXISTS daily_scores (
    board text COLLATE "C" NOT NULL,
    language text COLLATE "C" NOT NULL,
    day date NOT NULL,
    player text NOT NULL REFERENCES "_User" ("objectId") ON DELETE CASCADE,
    score integer NOT NULL,
    username text NOT NULL,
    social_id text NOT NULL,
    name text NOT NULL,
    level integer NOT NULL,
    picture text NOT NULL,
    PRIMARY KEY (player, board, language, day)
);
CREATE INDEX IF NOT EXISTS daily_scores_by_time ON daily_scores (board, language, day, score);
CREATE INDEX IF NOT EXISTS daily_scores_by_friend ON daily_scores (social_id, board, language, day) WHERE social_id <> '';

-- How many players finished within each whole second. A rank adds up the earlier seconds and counts rows only in its own.
CREATE TABLE IF NOT EXISTS daily_counts (
    board text COLLATE "C" NOT NULL,
    language text COLLATE "C" NOT NULL,
    day date NOT NULL,
    second integer NOT NULL,
    players integer NOT NULL,
    PRIMARY KEY (board, language, day, second)
) WITH (fillfactor = 50);

CREATE OR REPLACE FUNCTION count_daily_score() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    -- Always the faster second first, so that two improvements cannot deadlock.
    IF TG_OP <> 'DELETE' THEN
        INSERT INTO daily_counts AS c VALUES (NEW.board, NEW.language, NEW.day, NEW.score / 1000, 1)
        ON CONFLICT (board, language, day, second) DO UPDATE SET players = c.players + 1;
    END IF;
    IF TG_OP <> 'INSERT' THEN
        UPDATE daily_counts SET players = players - 1
        WHERE board = OLD.board AND language = OLD.language AND day = OLD.day AND second = OLD.score / 1000;
    END IF;
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER count_rows AFTER INSERT OR DELETE ON daily_scores
    FOR EACH ROW EXECUTE FUNCTION count_daily_score();
CREATE OR REPLACE TRIGGER count_improvements AFTER UPDATE ON daily_scores
    FOR EACH ROW WHEN (OLD.score / 1000 <> NEW.score / 1000) EXECUTE FUNCTION count_daily_score();

-- Where a time stands among the day's players, as {"count", "rank"}. The rank of no time is 0.
CREATE OR REPLACE FUNCTION daily_standing(_board text, _language text, _day date, _score integer) RETURNS json
LANGUAGE plpgsql STABLE AS $$
DECLARE
    faster bigint := (SELECT count(*) FROM daily_scores
                      WHERE board = _board AND language = _language AND day = _day
                        AND score >= _score / 1000 * 1000 AND score < _score);
BEGIN
    RETURN (SELECT json_build_object(
                'count', coalesce(sum(players), 0),
                'rank', CASE WHEN _score IS NULL THEN 0
                             ELSE 1 + faster + coalesce(sum(players) FILTER (WHERE second < _score / 1000), 0) END)
            FROM daily_counts WHERE board = _board AND language = _language AND day = _day);
END $$;

-- One row of any ranking, as the game reads it.
CREATE OR REPLACE FUNCTION rank_row(id text, name text, level integer, picture text, score integer, rank bigint) RETURNS json
LANGUAGE sql STABLE AS $$
    SELECT json_build_object(
        'user_data', json_build_object('userId', id, 'name', name, 'level', level, 'profile_pic', picture),
        'score', score, 'rank', rank)
$$;

CREATE OR REPLACE FUNCTION post_daily_score(
    _board text, _language text, _day date, _score integer,
    _player text, _username text, _social_id text, _name text, _level integer, _picture text
) RETURNS json LANGUAGE plpgsql AS $$
DECLARE
    best integer;
BEGIN
    INSERT INTO daily_scores AS s
    VALUES (_board, _language, _day, _player, _score, _username, _social_id, _name, _level, _picture)
    ON CONFLICT (player, board, language, day) DO UPDATE
    SET score = least(s.score, _score), social_id = _social_id, name = _name, level = _level, picture = _picture
    RETURNING score INTO best;
    RETURN daily_standing(_board, _language, _day, best);
END $$;

-- Thirty days, `_today` first.
CREATE OR REPLACE FUNCTION daily_overview(_board text, _language text, _today date, _player text) RETURNS json
LANGUAGE sql STABLE AS $$
    SELECT json_agg(json_build_object(
        'date_of_puzzle', to_char(_today - age, 'YYYY-MM-DD'),
        'user_count', standing -> 'count', 'user_rank', standing -> 'rank') ORDER BY age)
    FROM generate_series(0, 29) age
    LEFT JOIN daily_scores own
        ON own.player = _player AND own.board = _board AND own.language = _language AND own.day = _today - age,
    daily_standing(_board, _language, _today - age, own.score) standing
$$;

-- The first hundred of the day. Whoever already holds the list of `_known_version` gets only the version.
CREATE OR REPLACE FUNCTION daily_leaders(
    _board text, _language text, _day date, _known_version bigint, OUT version bigint, OUT leaderboard json
) LANGUAGE plpgsql STABLE AS $$
BEGIN
    -- Every change to a row gives it a new place or a new writing transaction.
    SELECT coalesce(bit_xor(hashtidextended(ctid, xmin::text::bigint)), 0) INTO version
    FROM (SELECT ctid, xmin FROM daily_scores WHERE board = _board AND language = _language AND day = _day
          ORDER BY score LIMIT 100) fastest;
    IF version = _known_version THEN RETURN; END IF;

    SELECT coalesce(json_agg(rank_row(username, name, level, picture, score, rank)), '[]') INTO leaderboard
    FROM (SELECT *, rank() OVER (ORDER BY score)
          FROM (SELECT * FROM daily_scores WHERE board = _board AND language = _language AND day = _day
                ORDER BY score LIMIT 100) fastest) ranked;
END $$;

-- The rows of the player and of the fastest hundred of the given social ids.
CREATE OR REPLACE FUNCTION daily_friends(
    _board text, _language text, _day date, _player text, _friends text[], OUT friends json, OUT own json
) LANGUAGE plpgsql STABLE AS $$
BEGIN
    WITH wanted AS (
        (SELECT friend.*, false AS is_own FROM (SELECT DISTINCT unnest(_friends) AS id) ids, LATERAL (
             SELECT username, name, level, picture, score FROM daily_scores
             WHERE social_id = ids.id AND social_id <> '' AND board = _board AND language = _language AND day = _day
             OFFSET 0) friend -- OFFSET keeps the planner from scanning the day instead of looking up each friend.
         ORDER BY score LIMIT 100)
        UNION ALL
        SELECT username, name, level, picture, score, true FROM daily_scores
        WHERE player = _player AND board = _board AND language = _language AND day = _day
    ), stretches AS (
        SELECT *, lag(score / 1000, 1, 0) OVER (ORDER BY score) AS from_second FROM wanted
    ), ranked AS (
        -- Each row adds the seconds since the row before it, so the counts are read once for all of them.
        SELECT score, is_own, rank_row(username, name, level, picture, score, 1
            + sum((SELECT coalesce(sum(players), 0)::integer FROM daily_counts
                   WHERE board = _board AND language = _language AND day = _day
                     AND second >= from_second AND second < s.score / 1000)) OVER (ORDER BY score)
            + (SELECT count(*) FROM daily_scores
               WHERE board = _board AND language = _language AND day = _day
                 AND score >= s.score / 1000 * 1000 AND score < s.score)) AS entry
        FROM stretches s
    )
    SELECT coalesce(json_agg(entry ORDER BY score) FILTER (WHERE NOT is_own), '[]'),
           coalesce(json_agg(entry) FILTER (WHERE is_own) -> 0, '{"rank": 0, "score": 0}')
    INTO friends, own FROM ranked;
END $$;
