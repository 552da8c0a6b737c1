import QtQuick

// A fighter's title over its figure in battle: as wide as its text, on a shade for the bright parts of the
// field such as the moon. The titles of the fighters on the field make way for one another: where two would
// touch, as when the fighters meet, both move apart by as little as they can, sharing the way, and every title
// stays whole on the field. Code writes the text into "info".
Item {
    id: title

    // The fighter it names; the fighter's parent stands on the field, and each fighter names its title `plate`.
    property Item owner
    // Its width while the fighter is not on the field.
    property real restingWidth: 300
    readonly property real edge: 8
    readonly property real gap: 12
    readonly property Item field: owner && owner.parent ? owner.parent.parent : null
    readonly property real room: field ? field.width : 0
    readonly property real fieldX: (owner && owner.parent ? owner.parent.x : 0) + (owner ? owner.x : 0) + x
    readonly property bool shown: caption.text !== "" && !!owner && owner.visible

    // Where the titles of the field stand, left to right, each as near its fighter as the others let it: the
    // least moving of all, in the sense of the sum of squares, that keeps them a gap apart and on the field.
    function shift() {
        if (!field || !shown) return 0;
        const titles = [];
        for (let i = 0; i < field.children.length; ++i) {
            const place = field.children[i];
            for (let j = 0; j < place.children.length; ++j) {
                const fighter = place.children[j];
                if (fighter.plate && fighter.plate.shown) titles.push(fighter.plate);
            }
        }
        titles.sort((a, b) => (a.fieldX + a.width / 2) - (b.fieldX + b.width / 2));
        const low = edge, high = room - edge;
        // Runs of titles that touch move as one: their left edge is the mean of where each would have it.
        const runs = [];
        for (const each of titles) {
            let run = { titles: [each], width: each.width, wanted: each.fieldX };
            for (;;) {
                run.left = Math.max(low, Math.min(high - run.width, run.wanted / run.titles.length));
                const before = runs[runs.length - 1];
                if (!before || before.left + before.width + gap <= run.left) break;
                runs.pop();
                const offset = before.width + gap;
                run = {
                    titles: before.titles.concat(run.titles),
                    width: offset + run.width,
                    wanted: before.wanted + run.wanted - offset * run.titles.length
                };
            }
            runs.push(run);
        }
        for (const run of runs) {
            let left = run.left;
            for (const each of run.titles) {
                if (each === title) return left - fieldX;
                left += each.width + gap;
            }
        }
        return 0;
    }

    width: room > 0 ? Math.min(room - 2 * edge, caption.implicitWidth + 20) : restingWidth
    height: 34
    transform: Translate { x: title.room <= 0 ? 0 : title.shift() }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#a00b1417"
        visible: caption.text !== ""
    }
    Label { id: caption; objectName: "info"; anchors.fill: parent; centered: true; fit: true; wrapMode: Text.NoWrap; size: Theme.small; outlined: true }
}
