import Tovrik

TitleText { size: 34 }
