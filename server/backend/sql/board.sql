-- The leader-points boards: all-time, and monthly by language. Months are UTC.
-- Of two players with equal points, the one who got there first ranks higher, so there are never more than three prizes.
CREATE TABLE IF NOT EXISTS leader_points (
    player text PRIMARY KEY REFERENCES "_User" ("objectId") ON DELETE CASCADE,
    points integer NOT NULL,
    reached_at timestamptz NOT NULL,
    -- The device restarts its monthly total when it acknowledges a month. Until then that total belongs to an older one.
    acknowledged_month date NOT NULL,
    name text NOT NULL,
    level integer NOT NULL,
    picture text NOT NULL
);
CREATE INDEX IF NOT EXISTS leader_points_by_rank ON leader_points ((-points), reached_at);

CREATE TABLE IF NOT EXISTS monthly_points (
    player text NOT NULL REFERENCES leader_points ON DELETE CASCADE,
    month date NOT NULL,
    language text NOT NULL,
    points integer NOT NULL,
    reached_at timestamptz NOT NULL,
    PRIMARY KEY (player, month, language)
);
CREATE INDEX IF NOT EXISTS monthly_points_by_rank ON monthly_points (month, language, (-points), reached_at);

CREATE OR REPLACE FUNCTION this_month() RETURNS date LANGUAGE sql STABLE AS $$
    SELECT date_trunc('month', now() AT TIME ZONE 'UTC')::date
$$;

-- The most leader points that an account can have gathered since `_since`, or since it was made if that is later:
-- every daily that the game offers won at the best time (31 days of four modes at 390 points) and the quests and
-- matches of a day, at once, and as much again each day after.
CREATE OR REPLACE FUNCTION leader_points_allowed(_player text, _since timestamptz) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT 50000 * (1 + extract(epoch FROM now() - greatest(_since, "createdAt")) / 86400) FROM "_User"
    WHERE "objectId" = _player
$$;

-- Totals only rise: a late request, or a second device that starts from nothing, takes no points away.
-- Answers whether the monthly total was counted, or nothing when a total is more than the days since it began allow.
CREATE OR REPLACE FUNCTION post_leader_points(
    _player text, _language text, _all_time integer, _monthly integer, _name text, _level integer, _picture text
) RETURNS boolean LANGUAGE plpgsql AS $$
DECLARE
    acknowledged boolean;
BEGIN
    IF _monthly > _all_time OR _all_time > leader_points_allowed(_player, '-infinity')
       OR _monthly > leader_points_allowed(_player, this_month()::timestamp AT TIME ZONE 'UTC') THEN
        RETURN NULL;
    END IF;
    INSERT INTO leader_points AS p VALUES (_player, _all_time, now(), this_month(), _name, _level, _picture)
    ON CONFLICT (player) DO UPDATE
    SET points = greatest(p.points, _all_time), reached_at = CASE WHEN _all_time > p.points THEN now() ELSE p.reached_at END,
        name = _name, level = _level, picture = _picture
    RETURNING acknowledged_month = this_month() INTO acknowledged;

    IF acknowledged THEN
        INSERT INTO monthly_points AS m VALUES (_player, this_month(), _language, _monthly, now())
        ON CONFLICT (player, month, language) DO UPDATE SET points = _monthly, reached_at = now() WHERE _monthly > m.points;
    END IF;
    RETURN acknowledged;
END $$;

CREATE OR REPLACE FUNCTION all_time_rank(own leader_points) RETURNS bigint LANGUAGE sql STABLE AS $$
    SELECT 1 + count(*) FROM leader_points WHERE (-points, reached_at) < (-own.points, own.reached_at)
$$;

CREATE OR REPLACE FUNCTION monthly_rank(own monthly_points) RETURNS bigint LANGUAGE sql STABLE AS $$
    SELECT 1 + count(*) FROM monthly_points
    WHERE month = own.month AND language = own.language AND (-points, reached_at) < (-own.points, own.reached_at)
$$;

-- A prize is due for one of the first three places of last month, in any language, with at least one point.
CREATE OR REPLACE FUNCTION monthly_gift(_player text) RETURNS json LANGUAGE sql STABLE AS $$
    SELECT json_build_object('user_data', json_build_object(
        'userId', _player, 'name', coalesce(name, ''), 'level', coalesce(level, 0), 'profile_pic', coalesce(picture, ''),
        'isClaimed', CASE WHEN acknowledged_month < this_month() THEN '0' ELSE '1' END,
        'gift', CASE WHEN place <= 3 THEN '1' ELSE '0' END,
        'rank', coalesce(place, 0)))
    FROM (SELECT min(monthly_rank(m)) AS place FROM monthly_points m
          WHERE player = _player AND month = (this_month() - interval '1 month')::date AND points > 0) last_month
    LEFT JOIN leader_points ON player = _player
$$;

CREATE OR REPLACE FUNCTION leader_boards(_player text, _language text) RETURNS json LANGUAGE sql STABLE AS $$
    SELECT json_build_object(
        'leaderboard', (
            SELECT coalesce(json_agg(rank_row(player, name, level, picture, points, rank) ORDER BY rank), '[]')
            FROM (SELECT *, row_number() OVER (ORDER BY -points, reached_at) AS rank FROM leader_points
                  ORDER BY -points, reached_at LIMIT 100) best),
        'languageLeaderboard', (
            SELECT coalesce(json_agg(rank_row(player, name, level, picture, best.points, rank) ORDER BY rank), '[]')
            FROM (SELECT *, row_number() OVER (ORDER BY -points, reached_at) AS rank FROM monthly_points
                  WHERE month = this_month() AND language = _language ORDER BY -points, reached_at LIMIT 100) best
            JOIN leader_points USING (player)),
        'user', coalesce(
            (SELECT rank_row(player, name, level, picture, points, all_time_rank(p)) FROM leader_points p WHERE player = _player),
            '{"user_data": {}}'),
        'languageUser', coalesce(
            (SELECT rank_row(player, name, level, picture, m.points, monthly_rank(m))
             FROM monthly_points m JOIN leader_points USING (player)
             WHERE player = _player AND month = this_month() AND language = _language),
            '{"user_data": {}}'),
        'gift', monthly_gift(_player),
        'serverDateString', to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD-HH24-MI-SS'))
$$;
