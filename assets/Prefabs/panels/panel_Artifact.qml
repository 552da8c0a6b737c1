import QtQuick
import Yunxu
import "../panel_hall"

ArtifactScreen {
    Node.components: "panel_Artifact"
}
