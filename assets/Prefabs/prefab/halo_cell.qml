import QtQuick

// The place of one halo in a row of halos.
Item {
    width: 120
    height: 120
}
