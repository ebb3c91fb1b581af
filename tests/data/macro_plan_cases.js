// Binding a macro file to a key, shared by the key page's JavaScript test (which checks
// `expected`) and the C++ test that runs the page's planner and r8ctl's side by side.
// keys: [keyId, record] pairs over sixteen empty records; files: { name, slot } as their
// configs say; expected: the slot index (-1 none), the key's record and the files freed.
var cases = [
    { tag: "a file without a slot takes the lowest free one",
      keys: [], keyId: 3, files: [{ name: "A", slot: -1 }], chosen: "A", playMode: 0,
      expected: { slot: 0, record: [9, 0, 1, 0], freed: [] } },
    { tag: "slots other keys play are skipped",
      keys: [[0, [9, 0, 1, 0]], [1, [9, 0, 2, 0]]], keyId: 3,
      files: [{ name: "A", slot: 0 }, { name: "B", slot: 1 }, { name: "C", slot: -1 }],
      chosen: "C", playMode: 0, expected: { slot: 2, record: [9, 0, 3, 0], freed: [] } },
    { tag: "a slot another key plays is kept, with the play mode",
      keys: [[0, [9, 1, 5, 0]]], keyId: 3, files: [{ name: "A", slot: 4 }], chosen: "A",
      playMode: 2, expected: { slot: 4, record: [9, 2, 5, 0], freed: [] } },
    { tag: "rebinding frees the old file before the new one is placed",
      keys: [[3, [9, 0, 1, 0]]], keyId: 3,
      files: [{ name: "A", slot: 0 }, { name: "B", slot: -1 }], chosen: "B", playMode: 0,
      expected: { slot: 0, record: [9, 0, 1, 0], freed: ["A"] } },
    { tag: "the same file again is placed anew",
      keys: [[3, [9, 0, 3, 0]]], keyId: 3, files: [{ name: "A", slot: 2 }], chosen: "A",
      playMode: 1, expected: { slot: 0, record: [9, 1, 1, 0], freed: ["A"] } },
    { tag: "a file claiming a slot no key plays gives it back",
      keys: [], keyId: 3, files: [{ name: "A", slot: 5 }, { name: "B", slot: -1 }],
      chosen: "B", playMode: 0, expected: { slot: 0, record: [9, 0, 1, 0], freed: ["A"] } },
    { tag: "a keyboard-form record holds no slot",
      keys: [[0, [9, 0, 1, 5]]], keyId: 3,
      files: [{ name: "A", slot: 0 }, { name: "B", slot: -1 }], chosen: "B", playMode: 0,
      expected: { slot: 0, record: [9, 0, 1, 0], freed: ["A"] } },
    { tag: "all twelve slots played by other keys",
      keys: [[4, [9, 0, 1, 0]], [5, [9, 0, 2, 0]], [6, [9, 0, 3, 0]], [7, [9, 0, 4, 0]],
             [8, [9, 0, 5, 0]], [9, [9, 0, 6, 0]], [10, [9, 0, 7, 0]], [11, [9, 0, 8, 0]],
             [12, [9, 0, 9, 0]], [13, [9, 0, 10, 0]], [14, [9, 0, 11, 0]], [15, [9, 0, 12, 0]]],
      keyId: 3, files: [{ name: "M", slot: -1 }], chosen: "M", playMode: 0,
      expected: { slot: -1, record: [0, 0, 0, 0], freed: [] } },
    { tag: "the key's own slot is free for it when the others hold the rest",
      keys: [[3, [9, 0, 1, 0]], [5, [9, 0, 2, 0]], [6, [9, 0, 3, 0]], [7, [9, 0, 4, 0]],
             [8, [9, 0, 5, 0]], [9, [9, 0, 6, 0]], [10, [9, 0, 7, 0]], [11, [9, 0, 8, 0]],
             [12, [9, 0, 9, 0]], [13, [9, 0, 10, 0]], [14, [9, 0, 11, 0]], [15, [9, 0, 12, 0]]],
      keyId: 3, files: [{ name: "A", slot: 0 }, { name: "M", slot: -1 }], chosen: "M",
      playMode: 0, expected: { slot: 0, record: [9, 0, 1, 0], freed: ["A"] } },
    { tag: "a claimed slot beyond the twelve is not kept",
      keys: [[0, [9, 0, 14, 0]]], keyId: 3, files: [{ name: "A", slot: 13 }], chosen: "A",
      playMode: 0, expected: { slot: 0, record: [9, 0, 1, 0], freed: [] } },
    { tag: "no file chosen leaves the key empty but still frees",
      keys: [[3, [9, 0, 1, 0]]], keyId: 3, files: [{ name: "A", slot: 0 }], chosen: "",
      playMode: 0, expected: { slot: -1, record: [0, 0, 0, 0], freed: ["A"] } },
    { tag: "a file that is not listed",
      keys: [], keyId: 3, files: [{ name: "A", slot: -1 }], chosen: "X", playMode: 0,
      expected: { slot: -1, record: [0, 0, 0, 0], freed: [] } }
]

function records(c) {
    var r = []
    for (var id = 0; id < 16; ++id)
        r.push([0, 0, 0, 0])
    for (var i = 0; i < c.keys.length; ++i)
        r[c.keys[i][0]] = c.keys[i][1]
    return r
}
