'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');
const { after, before, describe, test } = require('node:test');
const { dailyWords } = require('../cloud/dailyWords');
const { DataFolder } = require('../local/dataFolder');
const { RotatingLog, waitUntil } = require('../local/service');
const { Services, Player } = require('./harness');

const MALFORMED = { code: 142 };
const FORBIDDEN = { code: 119 };
const NOT_SIGNED_IN = { code: 209 };

const services = new Services();
const signUp = (count) => Promise.all(Array.from({ length: count }, () => services.signUp()));
const statusOf = async (url) => (await fetch(url)).status;
/** The day that many days before the server's today, as YYYY-MM-DD. */
const daysAgo = (count) => new Date(Date.now() - count * 24 * 60 * 60 * 1000).toISOString().slice(0, 10);

before(() => services.start());
after(() => services.stop());

describe('daily tables', () => {
  test("keep each player's best time and rank equal times equally", async () => {
    const day = daysAgo(3);
    const [bob, cy, absent] = await signUp(3);
    // Friends find each other by the social id that each has proved, whatever the post says.
    const ann = await services.signUp({ fbID: '1003' });
    await ann.prove('1003', services);
    assert.deepEqual(await ann.postTime(day, 61_500, { fbId: '1002' }), { count: 1, rank: 1 });
    assert.deepEqual(await bob.postTime(day, 61_400), { count: 2, rank: 1 });
    assert.deepEqual(await cy.postTime(day, 90_000), { count: 3, rank: 3 });
    assert.deepEqual((await cy.ranking(day, { friends: ['1003'] })).user, {
      user_data: cy.userDetail,
      score: 90_000,
      rank: 3,
    });
    assert.deepEqual(await cy.postTime(day, 61_400), { count: 3, rank: 1 });
    assert.deepEqual(await ann.postTime(day, 99_000), { count: 3, rank: 3 });
    assert.deepEqual(await ann.postTime(day, 60_005, { language: 'de' }), { count: 1, rank: 1 });
    assert.deepEqual(await ann.postTime(day, 60_005, { puzzleClassName: 'DailyPuzzleBlitz' }), { count: 1, rank: 1 });

    const { leaderboard, friends, user } = await absent.ranking(day, { friends: ['1003', '1003', '1002', ''] });
    assert.deepEqual(
      leaderboard.map((row) => [row.rank, row.score]),
      [
        [1, 61_400],
        [1, 61_400],
        [3, 61_500],
      ],
    );
    assert.deepEqual(friends, [{ user_data: ann.userDetail, score: 61_500, rank: 3 }]);
    assert.deepEqual(user, { rank: 0, score: 0 });
    const again = await ann.ranking(day, { friends: ['1003'] });
    assert.deepEqual(again, { leaderboard, friends, user: friends[0] });

    const { DailyPuzzleClassic: days } = await ann.call('getDailyPuzzlePlayedCounts', {
      date: daysAgo(2),
      puzzles: ['DailyPuzzleClassic'],
    });
    assert.equal(days.length, 30);
    assert.deepEqual(days.slice(0, 2), [
      { date_of_puzzle: daysAgo(2), user_count: 0, user_rank: 0 },
      { date_of_puzzle: day, user_count: 3, user_rank: 3 },
    ]);
  });

  test("accept the placeholder and the days up to the server's tomorrow, and store nothing for a bad post", async () => {
    const day = daysAgo(4);
    const [player, other, east] = await signUp(3);
    await player.postTime('2020-01-01', 0);
    // A player east of UTC is on the server's tomorrow from their midnight on.
    const kept = [daysAgo(0), daysAgo(-1)];
    for (const each of kept) await east.postTime(each, 61_000);
    assert.deepEqual(
      await services.sql("SELECT to_char(day, 'YYYY-MM-DD') AS day FROM daily_scores WHERE player = $1 ORDER BY day", [
        east.id,
      ]),
      kept.map((each) => ({ day: each })),
    );
    const malformed = [
      { score: 0 },
      { score: -1 },
      { score: 1.5 },
      { score: '5' },
      { score: 2 ** 31 },
      { date: '2026-02-30' },
      { date: '2999-12-31' },
      { date: daysAgo(-2) },
      { date: '2019-12-31' },
      { date: { $ne: '' } },
      { language: 'xx' },
      { puzzleClassName: '_User' },
      { userDetail: null },
      { fbId: 'a\0' },
      { userDetail: { ...player.userDetail, name: 'x'.repeat(500) } },
      // What no round gives, and days that the game does not offer.
      { userDetail: { ...player.userDetail, level: 2 ** 31 - 1 } },
      { userDetail: { ...player.userDetail, level: 0 } },
      { userDetail: { ...player.userDetail, profile_pic: '../../etc/passwd' } },
      { userDetail: { ...player.userDetail, profile_pic: 'fb:' } },
      { score: 1 },
      { score: 1, puzzleClassName: 'DailyPuzzleLeaderboard' },
      { date: '2020-01-02' },
      { date: daysAgo(40) },
    ];
    for (const params of malformed)
      await assert.rejects(player.postTime(day, 70_000, params), MALFORMED, JSON.stringify(params));
    await assert.rejects(player.postTime(day, 70_000, { user: other.id }), FORBIDDEN);
    await assert.rejects(new Player(services.settings).postTime(day, 70_000, { user: player.id }), NOT_SIGNED_IN);
    assert.deepEqual(
      await services.sql('SELECT FROM daily_scores WHERE player = ANY ($1)', [[player.id, other.id]]),
      [],
    );
  });
});

test('a score cannot pose as a friend', async () => {
  const day = daysAgo(7);
  const friend = await services.signUp({ fbID: '1002' });
  await friend.prove('1002', services);
  // The row may claim any social id; only a proved one files the score under it.
  const poser = await services.signUp({ fbID: '1002' });
  await friend.postTime(day, 30_000, { fbId: '1002' });
  await poser.postTime(day, 20_000, { fbId: '1002' });
  const { friends } = await poser.ranking(day, { friends: ['1002'] });
  assert.deepEqual(
    friends.map(({ score }) => score),
    [30_000],
  );
});

test("last month's first three get their prize once, and old points stay out of the new month", async () => {
  const players = await signUp(4);
  const [first, , third, fourth] = players;
  for (const [index, points] of [900, 500, 300, 300].entries()) await players[index].postPoints(points + 50, points);
  const gifts = async () => {
    const boards = await Promise.all(players.map((player) => player.call('getGlobalBoard')));
    return boards.map(({ gift: { user_data: gift } }) => `${gift.gift} ${gift.isClaimed} ${gift.rank}`);
  };
  assert.deepEqual(await gifts(), Array(4).fill('0 1 0'));
  const tied = await Promise.all([third, fourth].map((player) => player.call('getGlobalBoard')));
  assert.deepEqual(
    tied.map(({ user, languageUser }) => [user.score, user.rank, languageUser.score, languageUser.rank]),
    [
      [350, 3, 300, 3],
      [350, 4, 300, 4],
    ],
    'of two equal totals, the one reached first ranks higher',
  );
  await assert.rejects(first.call('userGiftClaimed'), FORBIDDEN);

  await services.sql(fs.readFileSync(path.join(__dirname, 'endMonth.sql'), 'utf8'));
  await fourth.postPoints(5000, 4950);
  assert.deepEqual(await gifts(), ['1 0 1', '1 0 2', '1 0 3', '0 0 4']);
  const claims = await Promise.allSettled([1, 2, 3].map(() => third.call('userGiftClaimed')));
  assert.equal(claims.filter(({ status }) => status === 'fulfilled').length, 1);
  assert.equal((await gifts())[2], '1 1 3');

  await third.postPoints(50, 20);
  const board = await third.call('getGlobalBoard');
  assert.deepEqual(
    board.leaderboard.map((row) => row.score),
    [5000, 950, 550, 350],
  );
  assert.deepEqual(board.languageLeaderboard, [board.languageUser]);
  assert.deepEqual([board.user.rank, board.languageUser.score, board.user.user_data.userId], [4, 20, third.id]);
});

describe('accounts', () => {
  test("nobody reads or changes another player's row", async () => {
    const [player, victim] = await signUp(2);
    const save = await victim.save('{"coins":1}');
    const sharedPicture = (await victim.request('POST', 'files/screenshot.png', 'png')).body.url;
    const ownSave = await player.save('{}');
    const attempts = [
      ['GET', 'users'],
      ['GET', 'users', { where: { fbID: { $ne: '' } } }],
      ['GET', `users/${victim.id}`],
      ['GET', 'classes/_User'],
      ['POST', 'users', { _method: 'GET' }],
      ['POST', 'batch', { requests: [{ method: 'GET', path: '/api/users' }] }],
      ['PUT', `users/${victim.id}`, { password: 'x'.repeat(32) }],
      ['DELETE', `users/${victim.id}`],
      ['PUT', `users/${player.id}`, { prefs: save }],
      ['PUT', `users/${player.id}`, { objectId: victim.id, prefs: sharedPicture }],
      ['PUT', `users/${player.id}`, { prefs: ownSave.replace(/^.*\//, 'https://elsewhere.example/') }],
      ['PUT', `users/${player.id}`, { _hashed_password: 'x' }],
      ['POST', 'users', { username: 'nul', password: 'x', name: 'a\0' }],
      ['POST', 'users', { username: '1001', password: 'social id' }],
      ['POST', 'files/page.html', '<p>'],
      ['POST', 'files/prefs.txt', '{}', { 'X-Parse-Session-Token': '' }],
      ['POST', 'login', { username: player.username, password: player.password }, { 'X-Parse-REST-API-Key': 'wrong' }],
      ['PUT', 'config', { params: { global_button: true } }, { Connection: 'close' }],
      ['POST', 'functions/getServerTime', '{'],
    ];
    for (const attempt of attempts) {
      const { status, body } = await player.request(...attempt);
      assert.ok(status >= 400 && status < 500 && body.error, `${JSON.stringify(attempt)} answered ${status}`);
    }
    assert.equal(await statusOf(save), 200);
  });

  test('the query by social id, the password change and a social ticket need that social login', async () => {
    const online = await services.signUp({ fbID: '1001', fbMail: 'ada@example.com' });
    const prefs = await online.save('{}');
    const device = await services.signUp({ fbID: '1001' });
    const password = 'n'.repeat(32);
    const proofs = {
      none: '',
      forged: 'e30.x',
      other: await services.socialToken('1002'),
      own: await services.socialToken('1001'),
    };
    await online.request('GET', 'users', { where: { fbID: '1001' } }, { 'X-Social-Token': proofs.own });
    const impostor = await services.signUp({ fbID: '1001' });
    await impostor.save('{}');
    for (const [kind, token] of Object.entries(proofs)) {
      const proof = { 'X-Social-Token': token };
      const replies = [
        await device.request('GET', 'users', { where: { fbID: '1001' } }, proof),
        await device.request('PUT', `users/${online.id}`, { password }, proof),
        await device.request('POST', 'functions/chatTicket', { userId: '1001' }, proof),
      ];
      assert.deepEqual(
        replies.map(({ status }) => status),
        Array(3).fill(kind === 'own' ? 200 : 400),
        kind,
      );
      if (kind === 'own')
        assert.deepEqual(replies[0].body.results, [{ objectId: online.id, username: online.username, prefs }]);
    }
    assert.equal((await device.request('POST', 'login', { username: online.username, password })).status, 200);

    await assert.rejects(device.call('chatTicket', { userId: online.username }), FORBIDDEN);
    const [expiry, signature] = (await device.call('chatTicket', { userId: device.username })).ticket.split('.');
    assert.equal(
      signature,
      crypto.createHmac('sha256', services.keys.relaySecret).update(`${expiry}.${device.username}`).digest('hex'),
    );
  });

  test('the first link finds only an account that proved the social id, even one without a save', async () => {
    const owner = await services.signUp({ fbID: '1004' });
    await owner.prove('1004', services);
    const impostor = await services.signUp({ fbID: '1004' });
    await impostor.save('{"coins":999999}');
    const device = await services.signUp();
    const proof = { 'X-Social-Token': await services.socialToken('1004') };
    const { body } = await device.request('GET', 'users', { where: { fbID: '1004' } }, proof);
    assert.deepEqual(body.results, [{ objectId: owner.id, username: owner.username, prefs: '' }]);
  });

  test('overlapping saves of one account leave its row naming a file that is there', async () => {
    const players = await signUp(20);
    const saveWhileSaving = async (player, round) => {
      const upload = async (text) => (await player.request('POST', 'files/prefs.txt', text)).body.url;
      const name = (prefs) => player.request('PUT', `users/${player.id}`, { prefs });
      const first = await upload(`{"round":${round}}`);
      // The next round's upload lets go of a file that no row names yet, so naming it may be refused, never lost.
      const [earlier, later] = await Promise.all([name(first), upload(`{"round":${round},"later":1}`).then(name)]);
      assert.ok([200, 400, 500].includes(earlier.status), JSON.stringify(earlier));
      assert.equal(later.status, 200);
      const [{ prefs }] = await services.sql('SELECT prefs FROM "_User" WHERE "objectId" = $1', [player.id]);
      assert.equal(await statusOf(prefs), 200, `round ${round}`);
    };
    for (let round = 0; round < 2; round += 1) {
      await Promise.all(players.map((player) => saveWhileSaving(player, round)));
    }
    const ids = players.map(({ id }) => id);
    assert.equal((await services.sql('SELECT FROM stored_files WHERE owner = ANY ($1)', [ids])).length, ids.length);
  });

  test('an installation is changed only by the device that made it', async () => {
    const installationId = crypto.randomUUID();
    const asDevice = { 'X-Parse-Installation-Id': installationId };
    const owner = await services.signUp({}, asDevice);
    const installation = { installationId, deviceType: 'Handheld', deviceName: 'Ada phone', deviceToken: '' };
    const anonymous = { 'X-Parse-Session-Token': '' };
    assert.equal((await owner.request('POST', 'installations', installation, anonymous)).status, 201);

    const [stranger] = await signUp(1);
    const attempts = [
      [{ ...installation, deviceName: 'taken' }, anonymous],
      [{ ...installation, deviceName: 'taken' }, {}],
      [{ ...installation, installationId: crypto.randomUUID(), deviceToken: 'token' }, {}],
      [{ ...installation, deviceName: 'taken' }, { 'X-Parse-Installation-Id': crypto.randomUUID() }],
    ];
    for (const [body, headers] of attempts) {
      const { status } = await stranger.request('POST', 'installations', body, headers);
      assert.ok(status >= 400 && status < 500, `${JSON.stringify(body)} answered ${status}`);
    }
    // Signing up under the device's installation id gives a session under that id, but not the installation.
    const impostor = await services.signUp({}, asDevice);
    const takeOver = await impostor.request('POST', 'installations', { ...installation, deviceName: 'taken' });
    assert.equal(takeOver.status, 400);
    assert.equal((await impostor.request('DELETE', `users/${impostor.id}`)).status, 200);

    const rows = () =>
      services.sql('SELECT "deviceName" FROM "_Installation" WHERE "installationId" = $1', [installationId]);
    assert.deepEqual(await rows(), [{ deviceName: 'Ada phone' }]);
    const renamed = { ...installation, deviceName: 'Ada tablet' };
    assert.equal((await owner.request('POST', 'installations', renamed)).status, 200);
    assert.deepEqual(await rows(), [{ deviceName: 'Ada tablet' }]);
  });

  test('a new save removes the old one, and deletion removes everything', async () => {
    const day = daysAgo(5);
    const [player, slower] = await signUp(2);
    const [oldSave, newSave] = [await player.save('{"n":1}'), await player.save('{"n":2}')];
    assert.deepEqual([await statusOf(oldSave), await statusOf(newSave)], [404, 200]);
    const screenshotUrl = (await player.request('POST', 'files/screenshot.png', 'png')).body.url;
    assert.equal((await player.request('POST', 'classes/Screenshots/', { screenshotUrl })).status, 201);
    await player.postTime(day, 61_000);
    await player.postPoints(60, 10);

    assert.equal((await player.request('DELETE', `users/${player.id}`)).status, 200);
    assert.deepEqual([await statusOf(newSave), await statusOf(screenshotUrl)], [404, 404]);
    assert.deepEqual(await slower.postTime(day, 65_000), { count: 1, rank: 1 });
    const remains = `SELECT FROM leader_points WHERE player = $1 UNION ALL SELECT FROM "Screenshots" WHERE owner = $1
                     UNION ALL SELECT FROM "_Session" WHERE "user" = $1`;
    assert.deepEqual(await services.sql(remains, [player.id]), []);
  });
});

test("the backend lays out each daily's words as the game does", () => {
  const days = JSON.parse(fs.readFileSync(path.join(__dirname, 'dailyWords.json'), 'utf8'));
  for (const [language, list] of Object.entries(days)) {
    for (const { date, mode, words } of list) {
      assert.deepEqual(dailyWords(language, date, mode), words, `${language} ${date} ${mode}`);
    }
  }
});

describe('a hostile player', () => {
  const logLines = () => fs.readFileSync(path.join(services.folder, 'logs/backend.log'), 'utf8').split('\n');

  test('cannot post what no round gives, and keeps the scores that a round gave', async () => {
    const day = daysAgo(1);
    const [player, rival] = await signUp(2);
    assert.deepEqual(await player.postTime(day, 75_000), { count: 1, rank: 1 });
    await player.postPoints(400, 350);
    const forgeries = [
      ['setDailyScore', { score: 1 }],
      ['setDailyScore', { score: 70_000, userDetail: { ...player.userDetail, level: 2 ** 31 - 1 } }],
      ['setGlobalBoard', { scoreGlobal: 2 ** 31 - 1, scoreLanguage: 0 }],
      ['setGlobalBoard', { scoreGlobal: 60_000, scoreLanguage: 0 }],
      ['setGlobalBoard', { scoreGlobal: 900, scoreLanguage: 901 }],
    ];
    for (const [name, forged] of forgeries) {
      const params = { puzzleClassName: 'DailyPuzzleClassic', date: day, userDetail: player.userDetail, ...forged };
      const { status } = await player.request('POST', `functions/${name}`, { language: 'en', ...params });
      assert.equal(status, 400, JSON.stringify(forged));
    }
    const refusals = () => logLines().filter((line) => / refused: .*score/.test(line));
    await waitUntil('the refusals in the log', () => refusals().length >= 2);

    // The day's words follow from its seed: the grid of classic English on this day holds this many.
    const words = dailyWords('en', day, 0);
    const shortest = words.length * 200 + words.join('').length * 40;
    await assert.rejects(rival.postTime(day, shortest - 1), MALFORMED);
    assert.deepEqual(await rival.postTime(day, shortest), { count: 2, rank: 1 });
    const { leaderboard } = await rival.ranking(day);
    assert.deepEqual(
      leaderboard.map(({ score, user_data: { level } }) => [score, level]),
      [
        [shortest, 1],
        [75_000, 1],
      ],
    );
    const board = await player.call('getGlobalBoard');
    assert.deepEqual([board.user.score, board.languageUser.score], [400, 350]);
  });

  test('shows others a name without hidden characters, of bounded length, and a picture the game has', async () => {
    const day = daysAgo(2);
    const names = [
      ['A\u0007d\u001b[2Ja\u0008', 'Ad[2Ja'],
      ['\u200bB\ufeffen\u202e', 'Ben'],
      ['x'.repeat(128), 'x'.repeat(24)],
      ['\u200b\u202e\u0007', 'Player'],
      ['Çiğdem  Yıldız', 'Çiğdem Yıldız'],
    ];
    const players = await signUp(names.length);
    for (const [index, [name]] of names.entries()) {
      const userDetail = { ...players[index].userDetail, name };
      await players[index].postTime(day, 80_000 + index, { userDetail });
    }
    const { leaderboard } = await players[0].ranking(day);
    assert.deepEqual(
      leaderboard.map(({ user_data: { name } }) => name),
      names.map(([, shown]) => shown),
    );
    const userDetail = { ...players[0].userDetail, profile_pic: '../../etc/passwd' };
    await assert.rejects(players[0].postPoints(100, 50, { userDetail }), MALFORMED);
  });

  test('posts the same daily a few times a second at most', async () => {
    const [player] = await signUp(1);
    const replies = [];
    const post = { puzzleClassName: 'DailyPuzzleClassic', date: daysAgo(3), language: 'en' };
    for (let i = 0; i < 300; i += 1) {
      const params = { ...post, score: 90_000 - i, userDetail: player.userDetail };
      replies.push((await player.request('POST', 'functions/setDailyScore', params)).status);
    }
    const accepted = replies.filter((status) => status === 200).length;
    assert.ok(accepted >= 10 && accepted <= 45, `${accepted} of 300 accepted`);
    assert.ok(replies.every((status) => status === 200 || status === 400));
  });

  test('fills no disk with uploads that no save names', async () => {
    const [player] = await signUp(1);
    const big = 'x'.repeat(1_000_000);
    const statuses = await Promise.all(
      Array.from({ length: 40 }, async () => (await player.request('POST', 'files/prefs.txt', big)).status),
    );
    assert.ok(statuses.filter((status) => status === 201).length <= 4, statuses.join());
    const files = () => services.sql('SELECT name FROM stored_files WHERE owner = $1', [player.id]);
    assert.ok((await files()).length <= 4);
    // The next upload lets go of every earlier one that no save names.
    await waitUntil('the upload to be allowed again', async () =>
      (await player.request('POST', 'files/prefs.txt', '{}')).status === 201);
    assert.equal((await files()).length, 1);
  });

  test('trusts no address that a client writes into X-Forwarded-For', async () => {
    const client = Object.assign(new Player(services.settings), { localAddress: '127.0.0.5' });
    for (let i = 0; i < 50; i += 1) await client.request('POST', 'users', {}, { 'X-Forwarded-For': `10.9.${i}.1` });
    const marker = Object.assign(new Player(services.settings), { localAddress: '127.0.0.6' });
    await marker.request('POST', 'users', {});
    await waitUntil('the log', () => logLines().some((line) => line.startsWith('127.0.0.6 ')));
    assert.deepEqual(logLines().filter((line) => line.startsWith('10.9.')), []);
    assert.equal(logLines().filter((line) => line.startsWith('127.0.0.5 ')).length, 5);
  });
});

describe('hosting', () => {
  test('odd requests get a plain refusal, and a flood of them a few short lines of log', async () => {
    const log = path.join(services.folder, 'logs/backend.log');
    const player = Object.assign(new Player(services.settings), { localAddress: '127.0.0.2' });
    const deep = '['.repeat(10_000) + ']'.repeat(10_000);
    for (const route of ['functions/getServerTime', 'users', 'installations']) {
      assert.equal((await player.request('POST', route, deep)).status, 400, route);
    }
    const withMail = { username: player.username, password: player.password, email: 'ada@example.com' };
    for (let i = 0; i < 2; i += 1) {
      const { status, body } = await player.request('POST', 'users', withMail);
      assert.ok(status === 400 && !/mail/i.test(body.error), body.error);
    }
    for (let i = 0; i < 200; i += 1) await player.request('POST', 'users', {});
    // Lines come in the order of the requests, so once this one is there, the flood's would be.
    const marker = Object.assign(new Player(services.settings), { localAddress: '127.0.0.3' });
    await marker.request('POST', 'users', {});
    const lines = () => fs.readFileSync(log, 'utf8').split('\n');
    await waitUntil('the log', () => lines().some((line) => line.startsWith('127.0.0.3 ')));
    const flood = lines().filter((line) => line.startsWith('127.0.0.2 '));
    assert.equal(flood.length, 5, flood.join('\n'));
    assert.ok(
      flood.every((line) => line.length < 200 && !/\bat /.test(line)),
      flood.join('\n'),
    );
  });

  test('scripts/serve says what is wrong with a public host, or with options that need one, and starts nothing', () => {
    const serve = path.join(__dirname, '../../../scripts/serve');
    const cases = [
      [['--public', 'a;b'], /not a host name or address/],
      [['--public', '::1'], /IPv4/],
      [['--public', '127.0.0.1', '--certificate', 'own.pem'], /--certificate and --key go together/],
      [['--public-test-accounts'], /usage/],
      [['--certificate', 'own.pem', '--key', 'own.key'], /usage/],
    ];
    for (const [options, reason] of cases) {
      const data = fs.mkdtempSync(`${services.folder}/public-`);
      const { status, stderr } = spawnSync(serve, ['--data', data, ...options], { encoding: 'utf8' });
      assert.equal(status, 1, options.join(' '));
      assert.match(stderr, reason);
      assert.ok(!fs.existsSync(path.join(data, 'postgres')), options.join(' '));
    }
  });

  const units = 'the systemd units of server/hosting pass systemd-analyze verify, with the programs where they are built';
  test(units, { skip: spawnSync('systemd-analyze', ['--version']).status !== 0 && 'systemd-analyze is missing' }, () => {
    const hosting = path.join(__dirname, '../../hosting');
    const folder = fs.mkdtempSync(`${services.folder}/units-`);
    const built = path.resolve(process.env.LUMIGRID_BIN ?? path.join(__dirname, '../../../build/bin'));
    for (const name of fs.readdirSync(hosting).filter((file) => file.endsWith('.service'))) {
      const text = fs.readFileSync(path.join(hosting, name), 'utf8').replaceAll('/opt/lumigrid/build/bin', built);
      // A template is verified as one of its instances.
      fs.writeFileSync(path.join(folder, name.replace('@.', '@8001.')), text);
    }
    const files = fs.readdirSync(folder).map((name) => path.join(folder, name));
    const { status, stdout, stderr } = spawnSync('systemd-analyze', ['verify', ...files], { encoding: 'utf8' });
    // A setting that it cannot read is only warned of.
    assert.deepEqual({ status, said: stdout + stderr }, { status: 0, said: '' });
  });

  test('a log moves aside when it reaches its size', () => {
    const file = path.join(fs.mkdtempSync(`${services.folder}/log-`), 'service.log');
    const log = new RotatingLog(file, 1000);
    for (let i = 0; i < 25; i += 1) log.write(Buffer.from(`${'x'.repeat(99)}\n`));
    log.close();
    assert.deepEqual([fs.statSync(file).size, fs.statSync(`${file}.1`).size], [500, 1000]);
  });

  const portTest = 'a port that one folder chose is handed to no other, though let go to its service, until it closes';
  test(portTest, { timeout: 10000 }, async () => {
    const first = new DataFolder(fs.mkdtempSync(`${services.folder}/ports-a-`));
    const second = new DataFolder(fs.mkdtempSync(`${services.folder}/ports-b-`));
    const { backend: port } = await first.reservePorts(['backend']);
    const secondChoice = async () => {
      second.writeJson('ports.json', { backend: port });
      return (await second.ports(['backend'])).backend;
    };
    assert.notEqual(await secondChoice(), port);
    // A client that knocks meanwhile, and stays, does not keep it held.
    const knock = net.connect(port, '127.0.0.1').on('error', () => {});
    await new Promise((resolve) => knock.once('connect', resolve).once('close', resolve));
    await first.releasePort('backend');
    knock.destroy();
    // Unbound until its service listens, as the backend's is while the database starts.
    assert.notEqual(await secondChoice(), port);
    first.close();
    assert.equal(await secondChoice(), port);
    second.close();
  });

  /** Starts one more backend on the same database, with at most `descriptors` open files, and answers its root. */
  async function startAnother(context, descriptors) {
    const { backend: port } = await new DataFolder(fs.mkdtempSync(`${services.folder}/another-`)).ports(['backend']);
    const { masterKey, restApiKey } = services.keys;
    const env = {
      PORT: port,
      DATABASE_URL: services.databaseUrl,
      DATA_FOLDER: services.folder,
      MASTER_KEY: masterKey,
      CLIENT_KEY: restApiKey,
    };
    const main = path.join(__dirname, '../main.js');
    const script = `${descriptors ? `ulimit -n ${descriptors} && ` : ''}exec "$0" "$1"`;
    const another = spawn('sh', ['-c', script, process.execPath, main], { env, stdio: 'ignore' });
    context.after(() => another.kill());
    const prefixRoot = `http://127.0.0.1:${port}/api/`;
    await waitUntil('the other process', () => statusOf(`${prefixRoot}health`).catch(() => false));
    return { prefixRoot, port };
  }

  test('a second process on the same database serves the same players', async (context) => {
    const { prefixRoot } = await startAnother(context);
    const players = await signUp(8);
    for (const player of players.slice(4)) player.settings = { ...services.settings, prefixRoot };
    await Promise.all(
      players.flatMap((player, index) =>
        [63_000, 62_000, 61_000].map((time) => player.postTime(daysAgo(6), time + index)),
      ),
    );
    assert.deepEqual(await players[7].postTime(daysAgo(6), 69_000), { count: 8, rank: 8 });
  });

  test('idle connections from a few addresses leave descriptors for players and the database', async (context) => {
    const { prefixRoot, port } = await startAnother(context, 512);
    const idle = [];
    context.after(() => idle.forEach((socket) => socket.destroy()));
    for (const localAddress of ['127.0.0.7', '127.0.0.8']) {
      for (let i = 0; i < 400; i += 1) {
        const socket = net.connect({ port, host: '127.0.0.1', localAddress }).on('error', () => {});
        idle.push(socket);
        await new Promise((resolve) => socket.once('connect', resolve).once('close', resolve));
      }
    }
    const players = await Promise.all(
      Array.from({ length: 10 }, () => services.signUp({}, {}, { ...services.settings, prefixRoot })),
    );
    for (const player of players) assert.ok((await player.postTime(daysAgo(8), 70_000)).rank >= 1);
    const open = idle.filter((socket) => !socket.destroyed && socket.readyState === 'open').length;
    assert.ok(open <= 2 * 64, `${open} idle connections are held`);
  });

  test('while the database restarts, requests are refused without its internals', async () => {
    const player = await services.signUp();
    const ranking = { puzzleClassName: 'DailyPuzzleClassic', date: daysAgo(0), friends: [], language: 'en' };
    // parse-server keeps the session in memory, so the next calls reach the function and its query.
    await player.call('getDailyScoresForFriends', ranking);
    const postmaster = parseInt(fs.readFileSync(path.join(services.folder, 'postgres/postmaster.pid'), 'utf8'), 10);
    process.kill(postmaster, 'SIGKILL');
    const refusals = [];
    const ask = async () => {
      const { status, body } = await player.request('POST', 'functions/getDailyScoresForFriends', ranking);
      if (status !== 200) refusals.push(`${status} ${body.error}`);
      return status;
    };
    await waitUntil('a refusal', async () => (await ask()) !== 200);
    await waitUntil('the database', async () => (await ask()) === 200);
    assert.deepEqual(
      refusals.filter((text) => /ECONN|127\.0\.0\.1|connect|database/i.test(text)),
      [],
    );
  });

  test('no acknowledged score is lost when everything is killed', { timeout: 120_000 }, async () => {
    const players = await signUp(10);
    const [player] = players;
    const save = await player.save('{}');
    const postmaster = parseInt(fs.readFileSync(path.join(services.folder, 'postgres/postmaster.pid'), 'utf8'), 10);
    const acknowledged = [];
    let killed = false;
    const killEverything = () => {
      if (killed) return;
      killed = true;
      for (const pid of [postmaster, services.process.pid]) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch {
          // It has ended already.
        }
      }
    };
    // Each player posts the twenty days before today, within what one account may post at once, and 32 at a time,
    // since all come from one address, which may hold 64 connections: those past it were reset, and on a busy machine
    // fewer than 50 could be acknowledged.
    const post = async (index) => {
      await players[index % players.length].postTime(daysAgo(Math.floor(index / players.length)), 61_000 + index);
      if (acknowledged.push(61_000 + index) === 50) killEverything();
    };
    let next = 0;
    const settled = [];
    const poster = async () => {
      while (next < 200) {
        settled.push(...(await Promise.allSettled([post(next++)])));
      }
    };
    await Promise.all(Array.from({ length: 32 }, poster));
    // Were fewer than 50 acknowledged, nothing would end the services, and the test would wait for them forever.
    const enough = killed;
    killEverything();
    await services.ended;
    const refusals = [...new Set(settled.filter(({ status }) => status === 'rejected').map(({ reason }) => `${reason}`))];
    assert.ok(enough, `only ${acknowledged.length} of 200 posts were acknowledged: ${refusals.join('; ')}`);

    await services.start();
    const ids = players.map(({ id }) => id);
    const stored = (await services.sql('SELECT score FROM daily_scores WHERE player = ANY ($1)', [ids])).map(
      ({ score }) => score,
    );
    assert.deepEqual(
      acknowledged.filter((score) => !stored.includes(score)),
      [],
    );
    assert.equal(await statusOf(save), 200);
    assert.equal((await player.ranking(daysAgo(0))).user.rank, 1);
  });
});
