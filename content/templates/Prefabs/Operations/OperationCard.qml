import Tovrik

OperationCardBase {
    Behaviour { type: "ActiveSpecOpsRefreshView" }

    IconButton { id: btn_Refresh; icon: "ui/ui-refresh" }
    IconButton { id: btn_FreeRefresh; icon: "ui/ui-refresh"; color: Theme.colors.violet }
}
