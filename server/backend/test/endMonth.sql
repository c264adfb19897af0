-- For tests: turns the current month of the leader-points boards into last month.
DELETE FROM monthly_points WHERE month < this_month();
UPDATE monthly_points SET month = month - interval '1 month';
UPDATE leader_points SET acknowledged_month = acknowledged_month - interval '1 month';
