import Tovrik

// Runs the script in content/tutorials/ that has its name, from the folder of its set.
Item {
    id: tutorial
    property string script: parent.folder + "/" + objectName

    Behaviour { type: "Flowchart" }
    Behaviour { type: "TutorialStartController" }
}
