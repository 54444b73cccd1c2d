import Tovrik

NumberText { autoSize: false }
