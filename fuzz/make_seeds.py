#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/seeds/<target>/.

Run it again after changing a seed here; the files it writes are committed.
Seeds are small, well-formed inputs of each parser plus a few near misses, so
the fuzzer starts from every branch the formats have."""
import os
import sqlite3
import struct
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def put(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def nested(depth, inner=""):
    return "[" * depth + inner + "]" * depth


PLAYER = ('{"Coin":120,"CurrentLevel":7,"StartGame":"2026-12-01T08:00:00","TimeLoading":4.0,'
          '"VolumeNotification":true,"VolumeMusic":false,"VolumeSound":true,"VolumeVibration":true,'
          '"CountSpineInDay":2,"TimeLastSpineDay":"2026-12-26T00:00:00","CountUnlockAllLevelInDay":0,'
          '"TimeUnlockAllLevelInDay":"","CanBuyStickerInShopByRewardInDay":true,'
          '"TimeBuyStickerInShopByRewardInDay":"2026-12-25T10:30:00","Name":"Player","URLAvatar":3,'
          '"CountWinStreak":4}')

json_texts = {
    "player": PLAYER,
    "hints": '{"Hints":[{"hints":[{"txtHints":[{"Description":"Tap \\"the\\" cat","pos":{"x":1.5,"y":-2},'
             '"size":{"x":300,"y":80},"sizeFont":36}]}]}]}',
    "levels": '{"Datas":[{"IsSPC":false,"IndexLevel1":1,"IndexLevel2":2},{"IsSPC":true,"IndexLevel1":1,"IndexLevel2":0}]}',
    "times": '{"TimeGame":[{"Level":1,"TimeAndroid":30.5,"TimeIOS":31}]}',
    "adbreak": '{"data":[{"key":3,"value":90}]}',
    "every_kind": '{"i":-7,"big":9007199254740993,"f":0.1,"d":1e308,"b":true,"s":"\\u00e9\\ud83d\\ude00",'
                  '"maybe":null,"v":{"x":1,"y":2,"z":3},"c":{"r":1,"g":0.5,"b":0,"a":1},"mode":1,'
                  '"list":[{"pos":{"x":0,"y":0},"order":[3,2,1]}],"one":{"order":[]},"raw":[1,"a",{"k":null}]}',
    "numbers": '[0,-0,-0.0,1e-320,1.7976931348623157e308,18446744073709551615,-9223372036854775808,3.4028235e38,1E+2]',
    "twice": '{"k":1,"k":{"a":[1,2]},"j":2}',
    "deep_edge": '{"a":' + nested(126, "1") + "}",
    "too_deep": '{"x":' + nested(200) + ',"Coin":1}',
    "many_members": "{" + ",".join('"m%d":%d' % (i, i) for i in range(300)) + "}",
    # An object large enough for its name index, then containers that grow
    # the parser's stack, then names it already has (a fuzzer finding).
    "index_then_nest": "{" + ",".join('"m%d":%d' % (i, i) for i in range(40)) + ',"n":' + nested(40, '{"m1":1}')
                       + ',"m1":"again","m0":null}',
    # A caption list of zeros: each element of the wrong kind is a default
    # caption, written back many times larger (2,000 fit in the longest
    # input the fuzzer makes).
    "zeros_in_hints": '{"Hints":[{"hints":[{"txtHints":[' + ",".join(["0"] * 1000) + "]}]}]}",
    "malformed": '{"Coin":1,}',
    "scalar": '"just a text"',
}

put("player_record", "stored.txt", PLAYER)
put("player_record", "partial.txt", '{"Coin":"many","Name":"Ng\\u01b0\\u1eddi ch\\u01a1i","TimeLoading":1e39}')
put("player_record", "not_object.txt", "[1,2,3]")
put("player_record", "deep.txt", '{"x":' + nested(300) + ',"Coin":1}')
put("player_record", "empty.txt", "")
put("player_record", "cut.txt", PLAYER[:200])

remote_files = {
    "success": '{"latency":0.8,"outcome":"success","values":{"time_gap_interstitial":30,'
               '"priority_mediation":"Admob","remote_level_data":{"data":{"1":10,"5":20}},"ratio":0.25,'
               '"flag":true,"list":"1,[3-6],[10-50%10]"}}',
    "throttled": '{"latency":1,"outcome":"throttled","throttleSeconds":9.2e12}',
    "timeout": '{"outcome":"timeout","timeout":12}',
    "cancelled": '{"outcome":"cancelled","values":{"a":1}}',
    "failure": '{"outcome":"failure"}',
    "sideways": '{"outcome":"sideways","latency":-3}',
    "deep_value": '{"values":{"deep":' + nested(200) + "}}",
    "not_object": "[1]",
    "values_not_object": '{"outcome":"success","values":[["time_gap_interstitial",30]]}',
}

remote_values = {
    "by_level": '{"data":{"1":10,"5":20,"20":30}}',
    "by_segment": '{"Organic":{"data":{"1":1,"10":2}},"IAA":{"data":{"1":"x"}}}',
    "list": "[1,2,3,-4]",
    "texts": '["Admob","applovin","IronSource"]',
    "map": '{"Admob":[1,2],"Applovin":[]}',
    "enum_number": "7",
    "number": "1e300",
    "string": '"Organic"',
    "null": "null",
    "deep": '{"data":{"1":' + nested(200) + "}}",
}

int_lists = {
    "plain": "1,3,5",
    "ranges": "1, [3-6], [10-50%10]",
    "big_ranges": ",".join(["[1-10000]"] * 3),
    "edges": "[2147483640-2147483647%3],[2147483645-2147483647],-3,+4,99999999999",
    "junk": "x[2-4],[1-5%0][2-4],[1-],--1,,",
}

clips = {
    "table": '{"button_click":0.15,"pick_object":0.25,"level_win":2.0,"music_main":60}',
    "bad_entry": '{"click":-1}',
    "huge": '{"click":1e39}',
    "empty": "{}",
    "not_object": "[0.5]",
}

skeletons = {
    "hero": '{"skeleton":{"name":"hero"},"bones":[{"name":"root"},{"name":"arm","parent":"root","x":1,"y":2,'
            '"rotation":90,"scaleX":1,"scaleY":-1}],"skins":["default",{"name":"M1","attachments":{"hat":"hat_red"}}],'
            '"animations":{"Idle":{"duration":1.0,"events":[{"name":"Smile","time":0.5,"int":2,"float":0.5,'
            '"string":"s"}]},"Appear":{"duration":0.5},"Empty":{"duration":0}}}',
    "tiny": '{"animations":{"Blink":{"duration":1e-30}}}',
    "huge": '{"animations":{"Idle":{"duration":1e39}}}',
    "big_int": '{"animations":{"Idle":{"duration":1,"events":[{"name":"Hit","int":1e10}]}}}',
    "bad_bones": '{"bones":[{"name":"hand","parent":"arm"},{"name":"arm"}]}',
}

dates = {
    "plain": "2026-12-26T09:05:07",
    "leap": "2000-02-29T23:59:59",
    "first": "0001-01-01T00:00:00",
    "last": "9999-12-31T23:59:59",
    "bad_day": "2026-02-29T00:00:00",
    "zone": "2026-12-26T09:05:07Z",
}
for name, value in {"huge_seconds": 9.2e12, "nan": float("nan"), "tiny": -1e-300, "inf": float("inf")}.items():
    put("date_time", name + ".bin", struct.pack("<d", value))

command_lines = {
    "all": "--data-dir\0/tmp/x\0--window\0360x640\0--scene\0Demo\0--headless\0003\0--screenshot\0s.png",
    "equals": "--window=540x960\0--quit-after=2.5\0--data-folder=/tmp/y",
    "help": "--help",
    "bad_size": "--window\09000x10",
    "bad_seconds": "--headless\0-1e309",
    "missing": "--scene",
}

ads_settings = {
    "formats": '{"max": {"startLatency": 2, "default": {"latency": 0.5, "revenue": 0.01}, "rewarded": {"fill": 0.5, "showSeconds": 5}}}',
    "out_of_range": '{"max": {"startLatency": -3, "density": 0, "default": {"fill": 7, "latency": -1, "errorCode": 1e300}}}',
    "wrong_kinds": '{"max": {"start": "yes", "banner": [1, 2], "default": {"fill": "half", "network": 3}}}',
    "beyond_range": '{"max": {"default": {"fill": 1e308, "revenue": -1, "refreshSeconds": -2, "latency": "NaN"},'
                    ' "interstitial": {"fill": 7}, "density": -1},'
                    ' "admob": {"density": 1e308, "default": {"valueMicros": -5, "fill": -0.5}},'
                    ' "consent": {"latency": -4, "status": "maybe"}}',
    "not_object": '["max"]',
    "empty": "",
}

service_ids = {
    "stored": '{"installation_id":"AAAAAAAAAAAAAAAAAAAAAA","analytics_instance_id":"0123456789abcdef0123456789abcdef"}',
    "other_id": '{"analytics_instance_id":"0123456789abcdef0123456789abcdef","note":"kept"}',
    "truncated": '{"installation_id":"AAAAAAAAAAA',
    "wrong_kind": '{"installation_id":42}',
    "not_object": '["installation_id"]',
    "empty": "",
}

TEXT_SEEDS = [
    ("ads_settings", ".json", ads_settings),
    ("json_records", ".json", json_texts),
    ("remote_config_file", ".json", remote_files),
    ("remote_json", ".json", remote_values),
    ("int_list", ".txt", int_lists),
    ("clip_table", ".json", clips),
    ("skeleton_json", ".json", skeletons),
    ("date_time", ".txt", dates),
    ("command_line", ".txt", command_lines),
    ("service_ids", ".json", service_ids),
]
for target, ext, seeds in TEXT_SEEDS:
    for name, text in seeds.items():
        put(target, name + ext, text)


STORE_TABLE = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"
STORE_ROWS = [("Coin", 0, 5), ("Name", 2, "cat"), ("Sticker", 0, 30), ("ratio", 1, 0.5), ("future", 9, b"\x01")]


def store(name, journal, damage=None, table=STORE_TABLE, rows=STORE_ROWS, after=()):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "prefs.sqlite")
        db = sqlite3.connect(path)
        db.execute("PRAGMA journal_mode=%s" % journal)
        db.execute(table)
        db.executemany("INSERT INTO prefs VALUES (?, ?, ?)", rows)
        for statement in after:
            db.execute(statement)
        db.commit()
        db.execute("PRAGMA journal_mode=DELETE" if journal == "WAL" else "PRAGMA user_version=0")
        db.close()
        data = bytearray(open(path, "rb").read())
    if journal == "WAL":
        data[18] = data[19] = 2  # the header says the write-ahead journal
    if damage:
        damage(data)
    put("prefs_store", name + ".sqlite", bytes(data))


def swap_first_cells(data):
    page = 4096
    data[page + 8:page + 12] = data[page + 10:page + 12] + data[page + 8:page + 10]


store("rollback", "DELETE")
store("wal", "WAL")
store("rows_out_of_order", "DELETE", swap_first_cells)
# Stores of another shape: a table without the key, where a key is stored
# once per save, and one whose trigger drops every write.
store("no_key", "DELETE", table="CREATE TABLE prefs (key TEXT, type INTEGER, value)",
      rows=STORE_ROWS + [("Sticker", 0, 31), ("Name", 2, "dog")])
store("ignoring_trigger", "DELETE",
      after=["CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END"])
put("prefs_store", "garbage.sqlite", "this is not a database at all")
put("prefs_store", "empty.sqlite", "")
