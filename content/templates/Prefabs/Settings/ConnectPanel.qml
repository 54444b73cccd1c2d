import Tovrik

// The pages' addresses are in settings/links.txt.
ListFrame {
    spacing: 10

    Behaviour { type: "ConnectPresenter" }

    ConnectRow { id: btn_FriendReferral; token: "connect.referral.title"; icon: "ui/ui-gift"; color: Theme.colors.amber }
    BodyText { id: txt_NoPages; token: "connect.nopages"; size: 23; color: Look.muted }
    ConnectRow { id: btn_Discord; name: "Discord"; icon: "ui/ui-chat"; color: Theme.colors.violet }
    ConnectRow { id: btn_Reddit; name: "Reddit"; icon: "ui/ui-news"; color: Theme.colors.red }
    ConnectRow { id: btn_Instagram; name: "Instagram"; icon: "ui/ui-camera"; color: Theme.colors.amber }
    ConnectRow { id: btn_Twitter; name: "Twitter"; icon: "ui/ui-share"; color: Theme.colors.teal }
    ConnectRow { id: btn_Youtube; name: "YouTube"; icon: "ui/ui-play"; color: Theme.colors.red }
    ConnectRow { id: btn_TikTok; name: "TikTok"; icon: "ui/ui-music"; color: Theme.colors.violet }
    ConnectRow { id: btn_Facebook; name: "Facebook"; icon: "ui/ui-friends"; color: Look.steel }
}
