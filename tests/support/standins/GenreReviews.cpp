// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/GenreReviews.h"

#include <array>

namespace tavlin::standins {

namespace {

// Holds a fixed table of review texts by genre id and hands out the four topics of one genre on
// request. Topics keep the same order in every pool and carry the same number pairs: 1 and 2, 2
// and 3, 3 and 4, then 5 and 5. The texts leave here with {app} and {ver} still in them, so
// filling those in is up to the caller. The array size has to match the number of pools: one too
// many does not compile, while one too few leaves a zeroed pool at the end that id 0 would match.
struct GenrePool {
    int genreId;
    std::array<GenreReviewTopic, 4> topics;
};

// Two complaints, a wish and what customers praise, each told two ways; {app} and {ver} as in every review.
constexpr std::array<GenrePool, 26> pools{{
    {6000,
     {{{1,
        2,
        {{{"Invoices go out with the wrong total",
           "Tax is added twice on every invoice since {ver}. A client "
           "called me about it, embarassing."},
          {"invoice PDF broken",
           "The invoice PDF comes out blank when I email it. Had to send invoices from my "
           "laptop all week"}}}},
       {2,
        3,
        {{{"Receipt scanning misses the amount", "The receipt scan reads the date fine but never the amount, "
                                                 "so I type every receipt by hand anyway."},
          {"scanner can't read receipts", "Crumpled receipts are hopeless, the scanner gives up after three "
                                          "tries 🙄"}}}},
       {3,
        4,
        {{{"Need payment reminders for clients",
           "Would love automatic reminders to clients when an invoice is "
           "overdue. Chasing payments by hand is the worst part."},
          {"Please add overdue reminders", "If {app} could remind clients about overdue invoices I'd never "
                                           "need another tool"}}}},
       {5,
        5,
        {{{"Quotes to invoices in one tap", "Turning a quote into an invoice takes one tap. Saves me an hour "
                                            "every Friday."},
          {"best invoicing app for freelancers",
           "Quotes, invoices and client notes in one place. Clients pay "
           "faster since I switched"}}}}}}},
    {6001,
     {{{1,
        2,
        {{{"Radar is always 20 minutes behind",
           "The rain radar shows the storm where it was half an hour ago. "
           "Got soaked twice this week"},
          {"radar map won't load",
           "Since {ver} the radar map stays grey. Forecast still works but the radar is "
           "why I have {app}."}}}},
       {2,
        3,
        {{{"Forecast is wrong most days", "Says sunny, it pours. Says rain, not a cloud. The hourly forecast "
                                          "for my town is a coin toss"},
          {"hourly forecast keeps changing",
           "The forecast for tomorrow changes every hour, I can't plan a bike "
           "ride on it."}}}},
       {3,
        4,
        {{{"Rain alerts before it starts please",
           "Wish the rain alerts arrived 15 minutes before the rain, not "
           "when it's already raining ☔"},
          {"alerts for rain start",
           "Would pay for a notification when rain is about to start at my location"}}}},
       {5,
        5,
        {{{"The lock screen widget is perfect", "The widget shows rain, wind and the next hours at a glance. "
                                                "I rarely open the app itself"},
          {"love the widget", "Cleanest weather widget I've tried, and the storm alerts have been spot on "
                              "😍"}}}}}}},
    {6002,
     {{{1,
        2,
        {{{"Deleted photos that weren't duplicates",
           "The duplicate photo finder removed pictures of my kids that "
           "only looked similar. Not ok!!"},
          {"duplicates scan never finishes", "The duplicate scan gets stuck at 87% every time, 6000 photos "
                                             "isn't that many"}}}},
       {2,
        3,
        {{{"VPN keeps disconnecting",
           "The VPN connection drops every few minutes and then nothing loads until I "
           "toggle it."},
          {"vpn slow as hell", "With the VPN on my speed goes from 200 to 5. Unusable for video calls"}}}},
       {3,
        4,
        {{{"Show what the cleaner deletes",
           "Wish the storage cleaner listed what it removes before it does it. "
           "Otherwise solid"},
          {"cleaner needs a preview", "A preview of the large videos before cleaning would make me trust it "
                                      "more"}}}},
       {5,
        5,
        {{{"QR scanner is instant",
           "Point it at a QR code and it opens straight away. No ads in the scanner, "
           "which is rare"},
          {"fastest barcode scanner", "Scans barcodes and QR codes from across the room 👍"}}}}}}},
    {6003,
     {{{1,
        2,
        {{{"Flight alerts came too late", "My gate changed and the flight alert arrived after boarding had "
                                          "closed. Missed my connection."},
          {"no alert for my delayed flight", "Flight was delayed 3 hours and {app} still said on time 🤦"}}}},
       {2,
        3,
        {{{"Hotel prices change at checkout",
           "The hotel price jumps by 30 € on the last screen. Feels like a "
           "trick"},
          {"price shown isn't the real price", "Every hotel price goes up once you add the dates. Stop "
                                               "doing that."}}}},
       {3,
        4,
        {{{"Offline maps please", "Would love to download the city map before I fly, roaming is expensive"},
          {"need offline city maps",
           "Everything is great until you land without data. Offline maps would fix "
           "that"}}}},
       {5,
        5,
        {{{"Itinerary builds itself",
           "Forwarded my booking emails and the whole itinerary was there, flights, "
           "hotel, train. Magic ✈️"},
          {"trip itinerary is brilliant", "Our family trip itinerary in one place and shared with everyone. "
                                          "Used it for 4 trips now"}}}}}}},
    {6004,
     {{{1,
        2,
        {{{"Live scores lag behind the TV",
           "The live score updates two minutes after the goal. The neighbours "
           "cheer before I know why"},
          {"scores stopped updating",
           "Since {ver} live scores freeze at half time until I restart {app}."}}}},
       {2,
        3,
        {{{"Notifications for teams I don't follow",
           "I follow one club and get notifications for every match "
           "in the league. Turned them all off"},
          {"goal notifications missing", "No goal notifications at all since the update, checked every "
                                         "setting"}}}},
       {3,
        4,
        {{{"Show lineups earlier",
           "Lineups appear at kick-off. Most apps have them an hour before, please add "
           "that"},
          {"want lineups and stats", "Would love player stats next to the lineup, like shots and passes"}}}},
       {5,
        5,
        {{{"Best league tables anywhere", "League tables, fixtures and form for lower leagues too. My go-to "
                                          "on match day ⚽"},
          {"love the stats", "The league table with live positions during the match is brilliant"}}}}}}},
    {6005,
     {{{1,
        2,
        {{{"Full of fake profiles", "Half the profiles near me are bots asking for money. Reported ten, "
                                    "nothing happens"},
          {"bots everywhere", "Every new match is a fake profile sending links. Verification is a joke."}}}},
       {2,
        3,
        {{{"Messages arrive hours late", "My friends' messages show up hours later, sometimes all at once "
                                         "in the morning"},
          {"group chat messages missing", "Messages in the group chat disapear after I close {app}."}}}},
       {3,
        4,
        {{{"Let us record voice rooms",
           "Voice rooms are fun but I miss half of them. A recording for members "
           "would be great"},
          {"more people in voice rooms",
           "Please allow more than 8 people in a voice room, our club has 20"}}}},
       {5,
        5,
        {{{"Our whole group lives here now", "Group chats, photo albums and events for our hiking group. "
                                             "Finally everyone in one place"},
          {"great for small groups", "Private groups that actually feel private ❤️"}}}}}}},
    {6006,
     {{{1,
        2,
        {{{"Definitions are too short", "Half the definitions are one line with no example sentence. Useless "
                                        "for learners"},
          {"wrong definition",
           "The definition of 'sanction' only has one meaning, it has two opposite ones!"}}}},
       {2,
        3,
        {{{"Pronunciation audio is robotic", "The pronunciation sounds like a robot and stresses the wrong "
                                             "syllable on longer words"},
          {"no audio pronunciation offline", "Pronunciation only plays with internet. On the train it's "
                                             "silent."}}}},
       {3,
        4,
        {{{"Make the whole dictionary offline",
           "Would pay for the full offline dictionary. Travelling without "
           "data is when I need it most"},
          {"offline mode please", "Offline dictionary with examples and I'd never use anything else"}}}},
       {5,
        5,
        {{{"Word of the day is my morning ritual",
           "I learn a new word every morning with the word of the day "
           "widget 📚"},
          {"love the word of the day",
           "Word of the day plus the etymology notes, a little joy every day"}}}}}}},
    {6007,
     {{{1,
        2,
        {{{"Reminders don't go off", "Set a reminder for 9 am, got nothing. Missed a dentist appointment "
                                     "because of it"},
          {"recurring reminders broken", "Recurring reminders stop after the first time since {ver}."}}}},
       {2,
        3,
        {{{"Lost all my tasks", "Opened {app} this morning and half my tasks were gone, including the ones "
                                "due today"},
          {"tasks duplicate themselves", "Every task shows up twice after the update. Cleaning up by hand is "
                                         "killing me"}}}},
       {3,
        4,
        {{{"Show tasks in my calendar", "Wish tasks with a due date showed in the calendar view next to my "
                                        "meetings"},
          {"calendar integration please", "If the calendar showed my to-do list next to events I'd pay for "
                                          "Pro today"}}}},
       {5,
        5,
        {{{"The focus timer changed my workday", "25 minutes of focus, 5 of break, and the focus timer keeps "
                                                 "me honest. Finished my thesis with it"},
          {"love the focus timer", "Focus timer plus the daily list, simple and it works 🙌"}}}}}}},
    {6008,
     {{{1,
        2,
        {{{"Export ruins the quality", "Edited video looks great in the app, the export is blurry and the "
                                       "colours are off"},
          {"export stuck at 99%", "Exporting a 2 minute video gets stuck at 99% every time. Lost an hour of "
                                  "editing"}}}},
       {2,
        3,
        {{{"Watermark on everything", "Paid for Pro and the watermark is still on my videos 😡"},
          {"watermark after the trial", "Didn't say the free version puts a watermark on every photo until I "
                                        "exported"}}}},
       {3,
        4,
        {{{"Background remover needs work on hair",
           "The background remover cuts off hair and fur, a brush to "
           "fix the edges would help"},
          {"better background removal please", "Background remover is almost there, just struggles with "
                                               "dark photos"}}}},
       {5,
        5,
        {{{"Filters look like real film",
           "The film filters are the best I've found, subtle and not cheesy 📸"},
          {"best filters", "Great filters and the editing tools are simple enough for my mum"}}}}}}},
    {6009,
     {{{1,
        2,
        {{{"Everything behind a paywall", "Every second article hits the paywall now 😤"},
          {"paywall after 3 articles", "Three free articles, then the paywall. Every day"}}}},
       {2,
        3,
        {{{"Too many push notifications", "Ten breaking news notifications a day and most of them aren't "
                                          "breaking anything"},
          {"can't turn off notifications", "I turned off sports notifications and still get them, every "
                                           "goal 🙄"}}}},
       {3,
        4,
        {{{"Let me listen to articles", "Would love audio versions of the long articles for my commute"},
          {"read articles aloud please", "Would love audio articles 🎧"}}}},
       {5,
        5,
        {{{"Finally good local news", "Local news for my town next to the big stories, and the morning brief "
                                      "is short and clear"},
          {"love the morning brief", "The morning brief with local news is how I start every day ☕"}}}}}}},
    {6010,
     {{{1,
        2,
        {{{"Routes through closed roads", "It keeps sending me down a road that's been closed for months. "
                                          "Reported the route twice"},
          {"rerouting takes forever", "Miss a turn and the new route takes a minute to show up, on the "
                                      "motorway!"}}}},
       {2,
        3,
        {{{"Voice guidance too late", "The voice says turn left after I've passed the junction. Lane "
                                      "guidance would help"},
          {"voice guidance cuts out", "Voice guidance stops talking when music plays over bluetooth since "
                                      "{ver}"}}}},
       {3,
        4,
        {{{"Offline maps for hikes", "Please add offline maps with trails, I lose signal on every hike"},
          {"need offline maps", "Downloadable offline maps would make this my only navigation app"}}}},
       {5,
        5,
        {{{"Traffic info is spot on", "Live traffic saved me 40 minutes today, routed around an accident "
                                      "before the radio mentioned it 🚗"},
          {"great traffic and parking",
           "Traffic is accurate and the parking finder is a lifesaver in town"}}}}}}},
    {6011,
     {{{1,
        2,
        {{{"Offline playlists disappeared", "All my offline playlists are gone after the update, hours of "
                                            "downloads"},
          {"playlist order keeps changing", "My playlist reshuffles itself every time I open {app}."}}}},
       {2,
        3,
        {{{"Tuner jumps all over the place", "The guitar tuner needle never settles, even in a quiet room"},
          {"tuner is not accurate", "Tuned with {app} and my band noticed I was flat. Checked with a clip "
                                    "tuner, it was off"}}}},
       {3,
        4,
        {{{"Add synced lyrics please", "Lyrics that scroll with the song would make this perfect for "
                                       "karaoke night 🎤"},
          {"lyrics for more songs", "Most songs have no lyrics, please add more"}}}},
       {5,
        5,
        {{{"Every radio station I ever wanted", "Found my old local radio station from home, crying a bit"},
          {"great radio and sleep timer", "Radio stations from everywhere and the sleep timer works "
                                          "perfectly"}}}}}}},
    {6012,
     {{{1,
        2,
        {{{"Watering reminders way too often", "The watering reminder said water every 3 days, the fern "
                                               "drowned. The schedule ignores the season"},
          {"where are my watering reminders??", "No watering reminders since {ver} 🥀"}}}},
       {2,
        3,
        {{{"Plant identification is a guess", "Took a photo of my monstera and it said basil. The "
                                              "identification works maybe half the time"},
          {"identifies the wrong plant", "Plant identification from a photo gave me three different answers "
                                         "for the same pothos"}}}},
       {3,
        4,
        {{{"Tell me why the leaves turn yellow", "Wish I could take a photo of a sick leaf and get a "
                                                 "diagnosis, yellow leaves and brown spots are my biggest "
                                                 "worry"},
          {"need a diagnosis for sick plants", "The care guides are nice but I need to know what's wrong "
                                               "when leaves droop. A diagnosis from a photo please"}}}},
       {5,
        5,
        {{{"Care guides are so helpful", "Every plant has a care guide with light, water and soil. My "
                                         "balcony has never looked better 🌿"},
          {"love the care guides", "Clear care guides and the light meter helped me move my plants to the "
                                   "right window"}}}}}}},
    {6013,
     {{{1,
        2,
        {{{"Workouts freeze halfway",
           "The workout video freezes in the middle of the set and the timer keeps "
           "running"},
          {"lost my workout history", "Two years of workout history gone after I reinstalled 😢"}}}},
       {2,
        3,
        {{{"Step counter counts car rides", "The step counter gave me 4000 steps for a bus ride. Can't trust "
                                            "my goals now"},
          {"steps don't match my watch", "Step counter is always 2000 steps lower than my watch"}}}},
       {3,
        4,
        {{{"More plans for beginners",
           "Would love a workout plan for total beginners, the easy plan is still "
           "hard 😅"},
          {"custom workout plan please", "Let me build my own workout plan from the exercises I like"}}}},
       {5,
        5,
        {{{"Yoga classes feel like a studio",
           "The yoga classes are calm, well explained and short enough for "
           "mornings"},
          {"love the yoga", "Best yoga classes and sleep sounds, my evenings are so much better"}}}}}}},
    {6014,
     {{{1,
        2,
        {{{"Level 212 is impossible without paying",
           "Stuck on the same level for two weeks, it only wants me "
           "to buy boosters"},
          {"levels got way harder", "Since {ver} every level needs 3 boosters. Greedy"}}}},
       {2,
        3,
        {{{"Energy runs out in 5 minutes", "Five lives and then wait 2 hours or pay. Used to be fun"},
          {"energy system ruins it", "Play 3 rounds, energy gone 🙄"}}}},
       {3,
        4,
        {{{"Let me play offline", "Would love to play offline on the plane, it needs internet for every "
                                  "level"},
          {"offline mode please", "An offline mode for the subway and I'd give 5 stars"}}}},
       {5,
        5,
        {{{"Puzzles are so satisfying", "Clever puzzles, no timer pressure, perfect before bed 🧩"},
          {"best puzzle game", "Hundreds of puzzles and the daily challenge keeps me coming back"}}}}}}},
    {6015,
     {{{1,
        2,
        {{{"Bank sync broken again", "My bank account hasn't synced for a week. Every budget is wrong "
                                     "now"},
          {"bank connection keeps failing", "Have to reconnect my bank every few days, and then the sync "
                                            "doubles transactions"}}}},
       {2,
        3,
        {{{"Categories are wrong half the time", "Groceries end up under entertainment, rent under "
                                                 "shopping. I fix the categories by hand every month"},
          {"can't edit categories", "Let me rename categories! 'Misc' holds half my spending"}}}},
       {3,
        4,
        {{{"Shared budget with my partner", "Would love a shared budget so my partner and I see the same "
                                            "numbers"},
          {"couples budget please", "A budget for two people with one login each, that's all I want 💸"}}}},
       {5,
        5,
        {{{"Spending reports opened my eyes", "The monthly spending report showed me how much goes on "
                                              "takeaway. Saved 200 a month since"},
          {"love the reports",
           "Clear spending reports and savings goals, finally I understand my money"}}}}}}},
    {6016,
     {{{1,
        2,
        {{{"Streams buffer all the time", "Every stream buffers every few minutes, my internet is fine for "
                                          "everything else"},
          {"stream quality is terrible", "Paying for HD and the stream looks like 2005 📺"}}}},
       {2,
        3,
        {{{"Downloaded episodes vanish", "Downloaded episodes for the flight and they were gone when I went "
                                         "offline"},
          {"new episodes come late", "New episodes show up a day after everyone else has them"}}}},
       {3,
        4,
        {{{"Remind me when a show returns", "Wish the watchlist told me when a new season of a show starts"},
          {"better watchlist please", "Let me sort the watchlist and mark what I've seen"}}}},
       {5,
        5,
        {{{"Best anime catalogue", "So much anime with subtitles the same day as Japan. Worth every cent"},
          {"love the anime calendar", "The anime release calendar means I never miss an episode 🎌"}}}}}}},
    {6017,
     {{{1,
        2,
        {{{"Lost my 300 day streak", "Did my lesson, the app crashed and my streak was reset. 300 days "
                                     "gone 😭"},
          {"streak reset for no reason", "Streak reset overnight even though I practiced. Support says "
                                         "nothing they can do"}}}},
       {2,
        3,
        {{{"Speech recognition never hears me", "The speaking exercises mark me wrong even when I say it "
                                                "right. Speech recognition hates my accent"},
          {"speaking lessons broken", "Speech recognition stopped working since {ver}, I skip every "
                                      "speaking lesson now"}}}},
       {3,
        4,
        {{{"Add transcripts to the listening lessons", "Wish the listening lessons had a transcript I "
                                                       "could read along with. I miss half the words"},
          {"transcripts please", "Audio is fast for beginners, a transcript with tap to translate would "
                                 "help so much"}}}},
       {5,
        5,
        {{{"Short lessons that stick",
           "Ten minute lessons on the bus and I can order food in Spanish now 🇪🇸"},
          {"great lessons",
           "The lessons build on each other well and the flashcards repeat what I forget"}}}}}}},
    {6018,
     {{{1,
        2,
        {{{"Audiobooks lose my place", "Every time I pause an audiobook it jumps back to the start of the "
                                       "chapter"},
          {"audiobook player keeps stopping", "The audiobook stops when the screen locks since {ver}."}}}},
       {2,
        3,
        {{{"Reading position doesn't sync", "Read on my phone, open my iPad, back at page 1. Reading sync "
                                            "is broken"},
          {"progress not syncing", "My reading progress doesn't sync between devices anymore"}}}},
       {3,
        4,
        {{{"More reading stats please", "I love the reading goal, would love stats per genre and pages per "
                                        "day too"},
          {"yearly reading goal", "Please add a yearly reading goal, not only minutes per day"}}}},
       {5,
        5,
        {{{"Huge library", "The library has everything I look for, even older novels 📖"},
          {"great library and night mode", "Massive library and the night reading mode is easy on the "
                                           "eyes"}}}}}}},
    {6020,
     {{{1,
        2,
        {{{"Medication reminders are unreliable", "Missed my evening pills twice because the medication "
                                                  "reminder didn't go off"},
          {"reminders for pills stopped", "No medication reminders since {ver}. This is dangerous for "
                                          "people like my mum"}}}},
       {2,
        3,
        {{{"Video appointment never connected", "Waited 40 minutes for the video appointment, then it "
                                                "dropped"},
          {"appointments get cancelled", "My appointment was cancelled without any message 😡"}}}},
       {3,
        4,
        {{{"Export blood pressure log", "Wish I could export the blood pressure log as a PDF for my doctor"},
          {"blood pressure charts", "Charts of blood pressure by week would help me and my GP a lot"}}}},
       {5,
        5,
        {{{"Refill alerts save me", "Refill alerts tell me a week before I run out. Never short of my "
                                    "meds now"},
          {"easy and reassuring", "Refill alerts and the lab results in one place, very reassuring"}}}}}}},
    {6021,
     {{{1,
        2,
        {{{"New edition won't download", "The new edition download fails at 60% every month"},
          {"download keeps failing", "Can't download the weekend edition, it hangs on 'preparing'"}}}},
       {2,
        3,
        {{{"Subscription not recognised", "I pay for the print subscription and the app still asks me to "
                                          "subscribe"},
          {"lost my subscription", "After {ver} my subscription is gone and restore purchases does "
                                   "nothing"}}}},
       {3,
        4,
        {{{"Bigger text please", "Let me change the text size in the magazine view, my eyes aren't what "
                                 "they were"},
          {"text too small on phone", "Pages are scans, the text is tiny on a phone. A text view would "
                                      "help"}}}},
       {5,
        5,
        {{{"The crossword alone is worth it", "Daily crossword and the puzzles section, my favourite part "
                                              "of the morning"},
          {"love the archive", "The archive of past issues goes back years, wonderful ✨"}}}}}}},
    {6022,
     {{{1,
        2,
        {{{"Flyers are last week's", "Half the flyers are from last week, the deals are already over"},
          {"flyers don't load", "Flyers stay blank since the update, only the first page loads"}}}},
       {2,
        3,
        {{{"Price comparison misses stores", "The price comparison ignores the two biggest stores in my "
                                             "town"},
          {"compare prices is wrong", "Compared prices, went to the shop, the price was different"}}}},
       {3,
        4,
        {{{"Add deals to a shopping list", "Wish I could tap a deal in a flyer and add it to my shopping "
                                           "list"},
          {"shopping list please", "A shared shopping list from the flyers would be perfect for our "
                                   "family"}}}},
       {5,
        5,
        {{{"Saves me money every week",
           "All the local deals in one place, I plan the weekly shop with it 🛒"},
          {"great deals app", "Price drop alerts and deals from every store around me"}}}}}}},
    {6023,
     {{{1,
        2,
        {{{"Delivery always late", "Estimated 30 minutes, delivery came after 90 and the food was cold"},
          {"wrong delivery fees", "The delivery fee changes between the menu and the checkout"}}}},
       {2,
        3,
        {{{"Recipes with missing steps", "The recipe skips steps and the amounts don't add up for 4 "
                                         "people"},
          {"recipe search is useless", "Searched recipes with chicken and rice, got desserts 🙃"}}}},
       {3,
        4,
        {{{"Meal plans for dietary needs", "Wish the meal plan had gluten free and vegetarian options, not "
                                           "only filters"},
          {"meal plan to grocery list", "If the weekly meal plan made my grocery list I'd pay for it"}}}},
       {5,
        5,
        {{{"Cooking mode is genius", "Cooking mode keeps the screen on and reads the next step. Flour on my "
                                     "hands, no problem 👩‍🍳"},
          {"love the recipes", "Tasty recipes with clear steps and a grocery list for each one"}}}}}}},
    {6024,
     {{{1,
        2,
        {{{"Parcel tracking is never updated", "Tracking says 'in transit' for a week while the parcel "
                                               "is already on my doorstep"},
          {"lost my parcel", "Parcel tracking stopped at the depot, support only sends copy-paste "
                             "answers"}}}},
       {2,
        3,
        {{{"Coupons never work", "Every coupon I try says expired or not valid for this item"},
          {"fake coupons", "The coupon codes are all fake, waste of time"}}}},
       {3,
        4,
        {{{"Filter by my size please", "Let me save my size so I only see clothes that fit"},
          {"need better size filters", "Size filters forget my choice every time I search 👗"}}}},
       {5,
        5,
        {{{"Cashback actually pays out", "Got my cashback within a week, already 40 back this year"},
          {"great returns and cashback", "Easy returns, cashback on every order, and the wishlist is "
                                         "handy"}}}}}}},
    {6026,
     {{{1,
        2,
        {{{"SSH session drops in background", "Switch apps for a second and the ssh session is gone. Mosh "
                                              "support please"},
          {"ssh key login fails", "ssh with my ed25519 key fails since {ver}, password works"}}}},
       {2,
        3,
        {{{"Keyboard shortcuts missing", "No keyboard shortcuts for switching tabs on the iPad keyboard"},
          {"external keyboard issues", "Arrow keys don't work with my external keyboard in the editor"}}}},
       {3,
        4,
        {{{"Please add git blame", "Git commit and push work great, a blame view would make it complete"},
          {"git branches", "Wish I could see git branches as a graph"}}}},
       {5,
        5,
        {{{"Syntax highlighting for everything", "Syntax highlighting for every language I use, even "
                                                 "Zig. Great editor"},
          {"best code editor on iPad", "Fast editor, good syntax highlighting and a real terminal 💻"}}}}}}},
    {6027,
     {{{1,
        2,
        {{{"Brushes lag with the pencil", "The brush lags behind the pencil on big canvases, can't draw "
                                          "fine lines"},
          {"brush settings reset", "My custom brush settings reset after every update"}}}},
       {2,
        3,
        {{{"Layers limited to 10", "Only 10 layers even on Pro, my illustrations need more"},
          {"lost layers", "Exported a file, reopened it and the layers were merged 😩"}}}},
       {3,
        4,
        {{{"Export to SVG please", "Please add SVG export, the logo has to go to a printer"},
          {"better svg export", "SVG export loses the gradients, wish that got fixed"}}}},
       {5,
        5,
        {{{"Templates make me look like a pro", "The poster templates are modern and easy to change. Made "
                                                "flyers for our bakery in 10 minutes"},
          {"love the templates and fonts", "Beautiful templates and font pairing that just works 🎨"}}}}}}},
}};

} // namespace

// Gives either all four topics of the genre or an empty span, so 6002 returns the topics on
// duplicates, VPN, cleaner and QR scanner. The span is a view into the constant table and nothing
// is copied. The table exists for the whole run of the program, so the caller may keep the span
// and has nothing to free.
std::span<const GenreReviewTopic> genreReviewTopics(int genreId) {
    // The pool has to be taken by reference. A copy would end with the loop step, and the returned
    // span would point into it. The search goes from the front and stops at the first match, so a
    // second pool with the same id would never be reached, and the pools need not be sorted.
    for (const GenrePool& pool : pools)
        if (pool.genreId == genreId)
            return pool.topics;
    // Ids without a pool end up here, including 6019 and 6025, which the otherwise running numbers
    // from 6000 to 6027 leave out. Callers have to check for an empty span before they pick a
    // topic, since taking the first element or a remainder by its size would be undefined.
    return {};
}

} // namespace tavlin::standins
