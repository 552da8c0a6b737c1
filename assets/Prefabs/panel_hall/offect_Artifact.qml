import QtQuick
import Yunxu

ArtifactScreen {
    Node.components: "offect_Artifact"
}
