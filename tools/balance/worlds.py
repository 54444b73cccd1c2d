"""The town and the two voyages: their industries, generators and careers."""

from dataclasses import dataclass


@dataclass
class Thing:
    """A resource. Those that are generators appear at `rank`."""

    id: str
    singular: str
    rank: int = 1
    plural: str = ""
    # A generator's row in the balance keeps the name that saves know it by, whatever the player reads.
    save_name: str = ""

    def __post_init__(self):
        self.plural = self.plural or self.singular + "s"
        self.save_name = self.save_name or self.singular


@dataclass
class Industry:
    id: str
    name: str
    goods: Thing
    generators: list
    slowness: float = 1
    # Ferries for each level of its trade.
    ferries: int = 1
    # Paid in the goods of the industry before.
    price: float = 0

    @property
    def rank(self):
        return self.generators[0].rank


@dataclass
class World:
    id: str
    currency: Thing
    rank_names: list
    industries: list

    @property
    def is_town(self):
        return self.id == "evergreen"

    @property
    def ranks(self):
        return range(1, len(self.rank_names) + 1)

    @property
    def generators(self):
        return [generator for industry in self.industries for generator in industry.generators]


CREW = Thing("comrade", "Crew", plural="Crew")
FERRY = Thing("ferry", "Ferry", plural="Ferries")

TOWN_RANKS = """
New Arrival, Snow Shoveller, Lamp Trimmer, Rope Coiler, Gull Shooer, Bell Ringer, Net Mender, Tide Watcher,
Key Holder, Quay Clerk, Buoy Painter, Ice Breaker, Fog Caller, Crate Counter, Toll Keeper, Berth Warden,
Storm Reader, Dock Steward, Harbour Pilot, Pier Master, Skipper, Chart Keeper, Ferry Marshal, Market Reeve,
Beacon Warden, Customs Chief, Guild Speaker, Fjord Surveyor, Town Alderman, Port Captain, Winter Provost,
Keeper of Ledgers, Master of Cranes, Warden of the Sound, Whale Liaison, Coast Inspector, Fleet Captain,
Sun Custodian, Lord of the Slipway, Commodore, Aurora Bailiff, Glacier Envoy, High Pilot, Volcano Landlord,
Chancellor of Tides, Marshal of the North, Keeper of the Long Night, Star Registrar, Governor of the Ice,
Rear Admiral, Moon Comptroller, Vice Admiral, Regent of the Fjords, Admiral, Warden of the Pole,
Grand Admiral, Bringer of Spring, Light of the North, Living Landmark, Oda's Favourite
"""

VOYAGE_RANKS = """
Stowaway, Potato Peeler, Cabin Hand, Deck Swabber, Lookout, Rigger, Sailmaker, Storekeeper, Coxswain, Boatswain,
Helm, Quartermaster, Navigator, Third Mate, Second Mate, First Mate, Sailing Master, Captain, Expedition Leader,
Name on the Map
"""


def names(listing):
    return [name.strip() for name in listing.split(",")]


TOWN = World("evergreen", Thing("scientist", "Science", plural="Science"), names(TOWN_RANKS), [
    Industry("greenhouses", "Greenhouses", Thing("turnip", "Turnip"), [
        Thing("farmer", "Gardener", 1), Thing("commune", "Nursery", 1, "Nurseries", save_name="Glasshouse"),
        Thing("freight", "Seed Sledge", 3),
        Thing("boiler", "Boiler", 7), Thing("seedvault", "Seed Vault", 14), Thing("dome", "Garden Dome", 24),
        Thing("pocketsun", "Pocket Sun", 38)]),
    Industry("fishery", "Fishery", Thing("herring", "Herring", plural="Herring"), [
        Thing("angler", "Ice Angler", 2), Thing("rowboat", "Rowing Boat", 2), Thing("smokehouse", "Smokehouse", 4),
        Thing("trawler", "Trawler", 9), Thing("lighthouse", "Lighthouse", 20), Thing("whale", "Helpful Whale", 35)],
        slowness=1.5, ferries=2, price=2_000),
    Industry("timber", "Timber", Thing("log", "Log"), [
        Thing("woodcutter", "Woodcutter", 5), Thing("reindeer", "Reindeer", 5, "Reindeer"),
        Thing("cabin", "Log Cabin", 8), Thing("sawmill", "Sawmill", 12), Thing("locomotive", "Forest Engine", 27),
        Thing("elderpine", "Elder Pine", 41)],
        slowness=2, ferries=4, price=50_000),
    Industry("foundry", "Foundry", Thing("ingot", "Ingot"), [
        Thing("smith", "Smith", 10), Thing("anvil", "Anvil", 10), Thing("orecart", "Ore Cart", 13),
        Thing("furnace", "Blast Furnace", 18), Thing("crane", "Dock Crane", 32),
        Thing("volcano", "Tame Volcano", 44, "Tame Volcanoes")],
        slowness=2.5, ferries=8, price=1e6),
    Industry("aurora", "Aurora Works", Thing("glimmer", "Glimmer"), [
        Thing("stargazer", "Stargazer", 16), Thing("kite", "Sky Kite", 16), Thing("coil", "Humming Coil", 22),
        Thing("observatory", "Observatory", 29, "Observatories"), Thing("airship", "Airship", 47),
        Thing("moon", "Spare Moon", 51)],
        slowness=3, ferries=16, price=1e8),
])

POLAR = World("polar", Thing("snowflake", "Snowflake"), names(VOYAGE_RANKS), [
    Industry("basecamp", "Base Camp", Thing("cocoa", "Cocoa", plural="Cocoa"), [
        Thing("cook", "Trail Cook", 1, save_name="Camp Cook"), Thing("stove", "Stove", 1), Thing("tent", "Tent", 4),
        Thing("igloo", "Igloo", 10)]),
    Industry("dig", "The Tundra", Thing("fossil", "Fossil"), [
        Thing("digger", "Digger", 3), Thing("husky", "Husky", 5, "Huskies"), Thing("mammoth", "Mammoth", 12)],
        slowness=1.5, ferries=3, price=5_000),
    Industry("icetrade", "Frost Trade", Thing("icecube", "Ice Cube"), [
        Thing("seal", "Seal", 7), Thing("iceberg", "Iceberg", 8), Thing("icebreaker", "Icebreaker", 15)],
        slowness=2, ferries=9, price=1e8),
])

TROPIC = World("tropic", Thing("seashell", "Seashell"), names(VOYAGE_RANKS), [
    Industry("grove", "The Orchard", Thing("lemon", "Lemon"), [
        Thing("picker", "Picker", 1), Thing("parrot", "Parrot", 1), Thing("lemontree", "Lemon Tree", 5),
        Thing("stilthut", "Stilt Hut", 14)]),
    Industry("reef", "Pearl Reef", Thing("pearl", "Pearl"), [
        Thing("diver", "Diver", 3), Thing("turtle", "Turtle", 4), Thing("submarine", "Submarine", 9)],
        slowness=2, ferries=4, price=5_000),
    Industry("tearun", "Trade Winds", Thing("tea", "Tea", plural="Tea"), [
        Thing("teapot", "Teapot", 6), Thing("bazaar", "Bazaar", 7), Thing("clipper", "Clipper", 11)],
        slowness=3, ferries=8, price=1e7),
])

VOYAGES = [POLAR, TROPIC]
