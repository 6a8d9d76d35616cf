// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/InventedReview.h"

#include "tests/support/standins/GenreReviews.h"
#include "tests/support/standins/Seed.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>

namespace tavlin::standins {

namespace {

// Used twice: reviewCount caps the number of reviews with it, and inventedReviewPage answers any
// higher page with nothing. At 50 reviews a page the cap is 500.
constexpr int maxPages = 10;
// The language is cast straight to an index into the word tables and the nicknames, so a new
// language needs an entry at the same place in each of them.
constexpr int languageCount = 7; // in the order of ReviewLanguage

// A complaint every app hears, told in each language.
struct Topic {
    // The lowest and highest stars that fit the complaint, both included: 1 and 2 mean that
    // reviewAt draws one star or two.
    int lowest;
    int highest;
    std::array<ToldReview, languageCount> words;
};

// A topic's place is its key in the two retelling tables below, so all three must keep the same
// order. The crash complaint must also stay first, because the extra Chinese tellings are chosen
// by index 0. {app} and {ver} are filled in by reviewAt in the body only, so a title must not use
// them.
constexpr std::array<Topic, 7> sharedTopics{{
    {1,
     2,
     {{
         {"Crashes since the update", "Since updating to {ver}, {app} crashes every time I open it. I "
                                      "reinstalled twice and it still closes on launch."},
         {"更新后闪退", "更新到{ver}之后，{app}一打开就闪退，重装了两次还是不行。"},
         {"アップデート後に落ちる",
          "{ver}にアップデートしてから、{app}を開くたびにクラッシュします。再インストールしても直りません。"},
         {"Stürzt seit dem Update ab",
          "Seit dem Update auf {ver} stürzt {app} bei jedem Start ab. Zweimal neu installiert, hilft nicht."},
         {"Plante depuis la mise à jour", "Depuis la mise à jour {ver}, {app} plante à chaque ouverture. "
                                          "Réinstallée deux fois, rien n'y fait."},
         {"Se cierra desde la actualización", "Desde la actualización a {ver}, {app} se cierra cada vez que "
                                              "la abro. La reinstalé dos veces y sigue igual."},
         {"Fecha desde a atualização", "Desde a atualização para {ver}, o {app} fecha toda vez que abro. "
                                       "Reinstalei duas vezes e continua igual."},
     }}},
    {1,
     3,
     {{
         {"Too expensive now", "The subscription went up again and the free version does almost nothing. I'd "
                               "happily pay once, but not every month."},
         {"订阅太贵了", "订阅又涨价了，免费版几乎什么都做不了。愿意买断，但不想每个月付费。"},
         {"サブスクが高すぎる",
          "また値上がりして、無料版ではほとんど何もできません。買い切りなら喜んで払います。"},
         {"Abo viel zu teuer", "Das Abo ist schon wieder teurer geworden und die Gratisversion kann fast "
                               "nichts. Einmal zahlen gerne, aber nicht jeden Monat."},
         {"Abonnement trop cher", "L'abonnement a encore augmenté et la version gratuite ne sert presque à "
                                  "rien. Je paierais volontiers une fois, pas tous les mois."},
         {"La suscripción es carísima", "La suscripción volvió a subir y la versión gratis casi no sirve. "
                                        "Pagaría una vez, pero no cada mes."},
         {"Assinatura cara demais", "A assinatura subiu de novo e a versão grátis quase não serve para nada. "
                                    "Pagaria uma vez, mas não todo mês."},
     }}},
    {2,
     3,
     {{
         {"Sync keeps failing", "My data doesn't sync between my iPhone and iPad anymore. Changes on one "
                                "device never show up on the other."},
         {"同步总是失败", "iPhone 和 iPad 之间的数据不再同步了，一台设备上的修改另一台看不到。"},
         {"同期ができない",
          "iPhoneとiPadの間で同期されなくなりました。片方の変更がもう片方に反映されません。"},
         {"Synchronisierung klappt nicht", "Zwischen iPhone und iPad wird nichts mehr synchronisiert. "
                                           "Änderungen kommen auf dem anderen Gerät nie an."},
         {"La synchronisation ne marche plus",
          "Plus aucune synchronisation entre mon iPhone et mon iPad. Les modifications n'apparaissent jamais "
          "sur l'autre appareil."},
         {"No sincroniza", "Ya no se sincroniza entre mi iPhone y mi iPad. Los cambios nunca aparecen en el "
                           "otro dispositivo."},
         {"Não sincroniza",
          "Não sincroniza mais entre meu iPhone e meu iPad. As alterações nunca aparecem no outro aparelho."},
     }}},
    {4,
     5,
     {{
         {"Please add dark mode",
          "Nice app, but using it at night is painful. A proper dark mode would make this five stars."},
         {"希望支持深色模式", "应用很好用，但晚上用太刺眼了，加上深色模式就五星。"},
         {"ダークモードが欲しい", "便利なアプリですが、夜はまぶしいです。ダークモードがあれば星5です。"},
         {"Bitte einen Dunkelmodus", "Gute App, aber abends blendet sie. Mit Dark Mode gäbe es fünf Sterne."},
         {"Un mode sombre SVP",
          "Bonne appli, mais le soir elle éblouit. Avec un mode sombre ce serait cinq étoiles."},
         {"Falta el modo oscuro",
          "Buena app, pero de noche deslumbra. Con modo oscuro serían cinco estrellas."},
         {"Falta o modo escuro",
          "Aplicativo bom, mas à noite ofusca. Com modo escuro seriam cinco estrelas."},
     }}},
    {1,
     2,
     {{
         {"Can't log in", "It keeps saying my password is wrong and the reset email never arrives. I'm "
                          "locked out of my account."},
         {"登录不了", "一直提示密码错误，重置邮件也收不到，账号完全登不上。"},
         {"ログインできない", "パスワードが違うと言われ続け、リセットのメールも届きません。"},
         {"Anmeldung unmöglich",
          "Angeblich ist mein Passwort falsch und die E-Mail zum Zurücksetzen kommt nie an."},
         {"Impossible de me connecter",
          "On me dit que mon mot de passe est faux et je ne reçois jamais l'e-mail de réinitialisation."},
         {"No puedo iniciar sesión",
          "Dice que mi contraseña es incorrecta y el correo para restablecerla nunca llega."},
         {"Não consigo entrar", "Diz que minha senha está errada e o e-mail para redefinir nunca chega."},
     }}},
    {2,
     3,
     {{
         {"Way too many ads",
          "An ad after every tap, and some can't be closed. Using {app} has become frustrating."},
         {"广告太多", "点一下就弹一个广告，有的还关不掉，用{app}越来越烦。"},
         {"広告が多すぎる",
          "タップするたびに広告が出て、閉じられないものもあります。{app}を使うのがつらいです。"},
         {"Viel zu viel Werbung",
          "Nach jedem Tippen kommt Werbung, manche lässt sich nicht schließen. {app} macht so keinen Spaß."},
         {"Beaucoup trop de pubs",
          "Une pub à chaque clic, certaines impossibles à fermer. Utiliser {app} devient pénible."},
         {"Demasiados anuncios",
          "Un anuncio en cada toque y algunos no se pueden cerrar. Usar {app} se ha vuelto molesto."},
         {"Anúncios demais", "Um anúncio a cada toque e alguns não fecham. Usar o {app} ficou chato."},
     }}},
    {2,
     3,
     {{
         {"Drains my battery",
          "Since {ver} the app runs in the background and eats my battery. My phone gets warm too."},
         {"太耗电了", "自从{ver}以后一直在后台运行，电量掉得飞快，手机还发烫。"},
         {"電池の減りが早い",
          "{ver}からバックグラウンドで動き続けて、電池がすぐなくなります。本体も熱くなります。"},
         {"Frisst den Akku",
          "Seit {ver} läuft die App ständig im Hintergrund und leert den Akku. Das Handy wird warm."},
         {"Vide la batterie",
          "Depuis la {ver}, l'appli tourne en arrière-plan et vide ma batterie. Le téléphone chauffe."},
         {"Consume mucha batería",
          "Desde la {ver} la app se queda en segundo plano y me gasta la batería. El móvil se calienta."},
         {"Gasta muita bateria",
          "Desde a {ver} o aplicativo fica em segundo plano e acaba com a bateria. O celular esquenta."},
     }}},
}};

// Both retelling tables take their length from this, so a new shared topic also needs a row in
// each, at the same index.
constexpr std::size_t sharedComplaints = sharedTopics.size();

// Customers tell what every app hears in more than one way: in English each complaint has two more
// tellings, and Chinese customers write 崩溃 as well as 闪退.
constexpr std::array<std::array<ToldReview, 2>, sharedComplaints> englishRetellings{{
    {{{"Crashed again!", "{app} lost my progress twice today. It started with {ver}."},
      {"Keeps crashing!", "Since {ver} it closes right after launch. Reinstalling did not help."}}},
    {{{"subscription price doubled", "Was 2.99 a month, now 5.99 a month for the same app. Cancelled my "
                                     "subscription"},
      {"Not worth the price anymore", "The price of Pro went up again and the free version got worse. "
                                      "Looking for alternatives"}}},
    {{{"sync lost my data", "The sync between my phone and iPad wiped a week of entries 😤"},
      {"sync is so slow",
       "Takes minutes for changes to sync to my other devices, sometimes they never do."}}},
    {{{"dark mode please!!", "Everything is bright white at night. Please add a dark mode"},
      {"Where is dark mode", "Dark mode should be standard by now. Would be 5 stars with it"}}},
    {{{"Logged out every day", "Have to log in again every morning and the login code takes ages to arrive"},
      {"login with Apple broken", "Sign in with Apple fails with an error since {ver}, can't get into my "
                                  "account. Password reset does nothing"}}},
    {{{"ads ads ads",
       "A full screen ad after every second tap. Would pay to remove the ads but the option is "
       "hidden"},
      {"Too many ads now", "Since {ver} there's a video ad before everything. The ads ruin {app}"}}},
    {{{"battery drain since update", "{app} used 30% of my battery in the background yesterday"},
      {"Kills my battery", "Phone gets hot and the battery drops fast while {app} is open"}}},
}};
// And another telling of each in the other languages, {} for English, which has its own above.
constexpr std::array<std::array<ToldReview, languageCount>, sharedComplaints> otherRetellings{{
    {{{},
      {"闪退严重", "打开没几秒就闪退，{ver}这个版本太不稳定了"},
      {"すぐ落ちる", "起動して数秒で落ちます。{ver}になってから毎回です"},
      {"Ständige Abstürze", "Nach ein paar Sekunden stürzt die App ab, seit {ver} jedes Mal"},
      {"Ça plante sans arrêt", "L'appli plante au bout de quelques secondes, à chaque fois depuis la {ver}"},
      {"Se cierra sola", "A los pocos segundos la app se cierra sola, desde la {ver} siempre"},
      {"Fecha sozinho", "Depois de uns segundos o app fecha sozinho, desde a {ver} toda vez"}}},
    {{{},
      {"会员涨价", "会员一个月从12涨到25，功能还是一样，取消订阅了"},
      {"値上げしすぎ", "月額が倍になって、機能は同じ。サブスクは解約しました"},
      {"Preis verdoppelt", "Das Abo kostet jetzt das Doppelte pro Monat für die gleiche App. Gekündigt"},
      {"Le prix a doublé", "L'abonnement coûte le double par mois pour la même appli. Résilié"},
      {"El precio se ha duplicado", "La suscripción cuesta el doble al mes por la misma app. La cancelé"},
      {"Preço dobrou", "A assinatura custa o dobro por mês pelo mesmo app. Cancelei"}}},
    {{{},
      {"同步丢数据", "手机和平板同步以后丢了一周的记录😤"},
      {"同期でデータが消えた", "スマホとiPadを同期したら1週間分のデータが消えました😤"},
      {"Synchronisierung löscht Daten",
       "Nach der Synchronisierung zwischen Handy und iPad war eine Woche weg 😤"},
      {"La synchro a effacé mes données",
       "La synchronisation entre téléphone et iPad a effacé une semaine 😤"},
      {"La sincronización borró mis datos",
       "Al sincronizar el móvil y el iPad se borró una semana entera 😤"},
      {"A sincronização apagou meus dados",
       "Sincronizei o celular com o iPad e sumiu uma semana inteira 😤"}}},
    {{{},
      {"深色模式呢", "晚上全是白的，快出深色模式吧"},
      {"ダークモードまだ？", "夜は画面が真っ白でつらい。ダークモードをお願いします"},
      {"Wo bleibt der Dark Mode", "Nachts ist alles grellweiß. Bitte endlich Dark Mode"},
      {"Toujours pas de mode sombre", "Tout est blanc le soir. Un mode sombre svp"},
      {"Y el modo oscuro?", "De noche todo es blanco. Porfa, modo oscuro ya"},
      {"Cadê o modo escuro", "À noite é tudo branco. Modo escuro por favor"}}},
    {{{},
      {"每天都要重新登录", "每天早上都要重新登录，验证码半天收不到"},
      {"毎日ログアウトされる", "毎朝ログインし直しで、確認コードもなかなか届きません"},
      {"Jeden Tag abgemeldet", "Jeden Morgen neu anmelden und der Code zur Anmeldung dauert ewig"},
      {"Déconnecté tous les jours",
       "Je dois me reconnecter chaque matin et le code de connexion met des heures"},
      {"Me cierra la sesión cada día",
       "Cada mañana tengo que iniciar sesión otra vez y el código tarda siglos"},
      {"Desloga todo dia", "Toda manhã tenho que entrar de novo e o código de login demora"}}},
    {{{},
      {"广告广告广告", "点两下就一个全屏广告，想付费去广告都找不到入口"},
      {"広告だらけ", "2回タップするごとに全画面広告。広告を消す課金も見つからない"},
      {"Werbung ohne Ende", "Alle zwei Tipps Vollbild-Werbung. Würde zahlen, um die Werbung loszuwerden"},
      {"Des pubs partout", "Une pub plein écran tous les deux clics. Je paierais pour enlever les pubs"},
      {"Anuncios por todas partes",
       "Un anuncio a pantalla completa cada dos toques. Pagaría por quitar los anuncios"},
      {"Anúncio pra todo lado",
       "Um anúncio de tela cheia a cada dois toques. Pagaria pra tirar os anúncios"}}},
    {{{},
      {"后台耗电", "昨天后台耗电30%，手机都烫了"},
      {"バッテリー消費がひどい", "昨日はバックグラウンドだけで電池を30%使ってました"},
      {"Akku leer durch die App", "Gestern 30% Akku im Hintergrund verbraucht"},
      {"Batterie vidée en arrière-plan", "Hier l'appli a vidé 30% de batterie en arrière-plan"},
      {"Batería agotada en segundo plano", "Ayer gastó un 30% de batería en segundo plano"},
      {"Bateria acabando em segundo plano", "Ontem gastou 30% da bateria em segundo plano"}}},
}};
// These belong to the crash topic alone. reviewAt fills their placeholders as it does for the
// other tellings.
constexpr std::array<ToldReview, 2> chineseCrashRetellings{{
    {"又崩溃了！", "{app}今天丢了两次进度，从{ver}开始的。"},
    {"一直闪退！", "从{ver}开始一打开就闪退，重装也没用。"},
}};

// Nicknames carry symbols, emoji and letters of other scripts; some end in a logo from a private area of
// the character set that no font has.
constexpr std::array<const char*, languageCount> nicknames{
    "sunny_days mike88 appfan kate.r nightowl Tom Jacob7∞\uF8FF ★Mia★ zoë♡ 🍕pizzalover "
    "TheOneWhoReadsEveryReviewBeforeDownloadingAnythingAtAll",
    "小明 橘子汽水 爱吃鱼的猫 阿杰 星星 🐱喵喵 小明♪ ^_^^_^(^^)",
    "ゆう たろう みかん さくら ねこ ゆう☆ 🌸さくら Abcあbc",
    "Kaffeetrinker Jens_B Lena Bergfex Max Jürgen∆ Ölprinz™",
    "Fouinette Lucas_P Chloé Bibi lemarin Fouinneur@ Chloé♡",
    "Pepe Lucia_M carlitos Marisol elviajero Ñandú_92 José🇪🇸",
};

// Reviews in other scripts that reach any storefront: combining marks, right-to-left runs with numbers and
// Latin words inside, and emoji.
struct VisitorReview {
    // These four fields are what addVisitors writes over an existing review; the rest of that
    // review stays as it was drawn.
    const char* author;
    const char* title;
    const char* body;
    // Fixed together with the words, not drawn, and set after reviewAt has finished, so the
    // occasional reversal of the stars does not touch it.
    int rating;
};

// The storefront's language plays no part in choosing these. Some bodies hold line breaks, single
// and double, and their text goes into the review unchanged, without placeholders.
constexpr std::array<VisitorReview, 6> visitorReviews{{
    {"น้องแมว", "ดีมาก 👍🏽", "ใช้งานง่าย ชอบมากค่ะ\n\nแต่อยากให้มีโหมดมืดด้วยนะคะ", 4},
    {"राहुल", "बहुत बढ़िया", "यह ऐप बहुत अच्छा है। मैं इसे रोज़ इस्तेमाल करता हूँ।\nधन्यवाद 🙏🏾", 5},
    {"أحمد", "تطبيق رائع",
     "التطبيق ممتاز وسهل الاستخدام، لكن الاشتراك غالٍ قليلاً.\nأتمنى إضافة الوضع الليلي في إصدار 2.0 ❤️", 4},
    {"سارة", "يتوقف بعد التحديث", "بعد تحديث iOS 17 يتوقف التطبيق كل مرة 😡\n\nأرجو الإصلاح بسرعة!", 2},
    {"דני", "אפליקציה מצוינת",
     "עובדת מצוין עם iPhone 15 ו-iPad. ממליץ בחום! 👨‍👩‍👧‍👦", 5},
    {"민지", "정말 좋아요",
     "매일 쓰는 앱이에요! 🧑🏻‍💻 업데이트도 자주 해 줘서 고마워요.", 5},
}};

// What delighted customers add after the words: emoji with skin tones and joiners, or their flag.
constexpr std::array<const char*, 5> delight{" 😍😍😍", " 👍🏽", " ❤️❤️", " 🙌🏿 👩‍👩‍👧‍👦",
                                             " 🏳️‍🌈"};

// The storefront's flag, as two regional indicator letters.
QString flagOf(const QString& code) {
    // Expects a code made of the letters a to z; another character would give a code point outside
    // the flag letters. For "us", U is 20 places after A and gives 0x1F1FA, S is 18 places after
    // and gives 0x1F1F8. These lie above 0xFFFF, so each is built with fromUcs4 and takes two
    // QChars.
    QString flag;
    for (const QChar letter : code.toUpper())
        flag += QString::fromUcs4(std::array{char32_t(0x1F1E6 + (letter.unicode() - u'A'))}.data(), 1);
    return flag;
}

// The separator cannot be part of a choice, which is why no nickname contains a space. Two
// separators in a row would add an empty choice. Splitting always yields at least one entry, so
// the index is valid.
QString pick(const char* choices, QChar separator, const Seed& seed) {
    const QStringList list = QString::fromUtf8(choices).split(separator);
    return list[qsizetype(seed.below(quint64(list.size())))];
}

// What a review is about: one of its genre's own topics three times in five, else one of the complaints
// every app hears. Plain praise ("Love it") is left to the genre's praise, which names a feature.
ToldReview wordsOf(int genreId, ReviewLanguage language, const Seed& seed, int& lowest, int& highest) {
    // A genre without topics in this language gives an empty span, and the review then falls back
    // to the shared complaints. The emptiness test must come first, since the draw further down
    // needs a size above zero.
    const std::span<const GenreReviewTopic> own = genreReviewTopics(genreId, language);
    if (!own.empty() && seed.with(15).below(5) < 3) {
        // Draw 16 also picks the shared complaint further down, but only one of the two branches
        // runs for a review.
        const GenreReviewTopic& topic = own[std::size_t(seed.with(16).below(own.size()))];
        // The caller draws the stars from this range, so it has to come from the same topic as the
        // words.
        lowest = topic.lowest;
        highest = topic.highest;
        // A title of one telling and the words of another: the topic recurs, the sentences vary.
        return {topic.told[std::size_t(seed.with(10).below(2))].title,
                topic.told[std::size_t(seed.with(18).below(2))].body};
    }
    // One index serves the star range here and the tables of tellings below, which keeps the stars
    // and the words on the same complaint.
    const auto shared = std::size_t(seed.with(16).below(sharedComplaints));
    lowest = sharedTopics[shared].lowest;
    highest = sharedTopics[shared].highest;
    const auto told = seed.with(10).below(3);
    // A retelling chosen here is used whole, with its own title and body, unlike a genre topic,
    // where the two are drawn apart. Draws of 1 and 2 become entries 0 and 1.
    if (told > 0 && language == ReviewLanguage::english)
        return englishRetellings[shared][told - 1];
    // Index 0 is the crash complaint, the only one with extra Chinese tellings.
    if (told > 0 && language == ReviewLanguage::chinese && shared == 0)
        return chineseCrashRetellings[told - 1];
    // A title of one telling and the words of another, as with a genre's own topics.
    const std::array<ToldReview, 2> tellings{sharedTopics[shared].words[std::size_t(language)],
                                             otherRetellings[shared][std::size_t(language)]};
    return {tellings[std::size_t(seed.with(10).below(2))].title,
            tellings[std::size_t(seed.with(18).below(2))].body};
}

// The text before the first separator, as customers call the app.
QString shortName(const QString& name) {
    // Starts at the full length, so a name without a separator is returned whole.
    qsizetype cut = name.size();
    for (const QString& separator :
         {QStringLiteral(":"), QStringLiteral(" - "), QStringLiteral(" – "), QStringLiteral(" | ")}) {
        // The dashes and the bar count only with a space on each side, so a hyphen inside a word
        // does not cut the name, while a colon cuts anywhere.
        const qsizetype at = name.indexOf(separator);
        // Shuts out -1 for a separator that is absent and 0 for one at the very start, which would
        // leave an empty name. The smallest position wins whatever the order of the separators:
        // "Nova: Notes - Lens" becomes "Nova".
        if (at > 0)
            cut = std::min(cut, at);
    }
    return name.left(cut);
}

int reviewCount(const InventedApp& app, const Storefront& storefront) {
    // Depends on the app and the storefront but not on the page or the order, so all pages of one
    // list are cut from the same number of reviews. The word "reviews" keeps this draw apart from
    // the others made for the same app and storefront.
    const Seed seed = Seed(quint64(app.id)).with(storefront.code).with(QStringLiteral("reviews"));
    const int most = maxPages * reviewsPerPage;
    // An app with an index below 100 gets 120 to 499 reviews, any other 0 to 379, so an app may
    // have none.
    const int count = int(seed.below(380)) + (app.index < 100 ? 120 : 0);
    // A storefront that is not large gets a sixth, rounded down: 499 becomes 83, which fills one
    // page and part of a second. The largest count drawn above stays just below the cap of 500.
    return std::min(most, storefront.isLarge() ? count : count / 6);
}

// Position 0 is the newest review. The draws depend on the app's id, the storefront's code and the
// position, so a review comes out the same whichever page or order is asked for. Each draw has its
// own number; a number used twice would tie two traits together, and changing one changes existing
// reviews.
InventedReview reviewAt(const InventedApp& app, const Storefront& storefront, int position) {
    const Seed seed = Seed(quint64(app.id)).with(storefront.code).with(quint64(position));
    const auto language = std::size_t(storefront.language);
    InventedReview review;
    // Ids run from 5,000,000,000 to 8,999,999,999, too large for 32 bits, hence the 64-bit
    // literals.
    review.id = QString::number(5'000'000'000LL + qint64(seed.below(4'000'000'000ULL)));
    review.author = pick(nicknames[language], QLatin1Char(' '), seed.with(2));
    // Half of the authors get a number from 10 to 999 behind the nickname, since each language has
    // only a few nicknames for up to several hundred reviews.
    if (seed.with(3).below(2) == 0)
        review.author += QString::number(10 + seed.with(4).below(990));
    // wordsOf replaces both bounds with those of the topic it picks, whichever branch it takes.
    int lowest = 1;
    int highest = 5;
    const ToldReview words = wordsOf(app.genreId, storefront.language, seed, lowest, highest);
    // The + 1 makes the highest value reachable: for 2 and 3 the draw is below 2 and gives two
    // stars or three. The reversal that follows mirrors around the middle, so 2 becomes 4 and 3
    // stays 3.
    review.rating = lowest + int(seed.with(5).below(quint64(highest - lowest + 1)));
    // Now and then the stars say the opposite of the words: a thumb slipped, or they were meant for a reply.
    if (seed.with(17).below(30) == 0)
        review.rating = 6 - review.rating;
    // Integer division moves on one step every 40 reviews: positions 0 to 39 pass 0, 40 to 79 pass
    // 1. This has to be set before the content, which puts the version in place of {ver}.
    review.version = app.olderVersion(position / 40);
    // Taken as written, without replacing placeholders.
    review.title = QString::fromUtf8(words.title);
    // The short name goes in, so an app called "Nova: Notes" appears in the sentence as "Nova".
    // The line breaks are added only after this, so a full stop and space that come in with a name
    // or version can also become a break.
    review.content = QString::fromUtf8(words.body)
                         .replace(QStringLiteral("{app}"), shortName(app.name))
                         .replace(QStringLiteral("{ver}"), review.version);
    // Customers write paragraphs: a line for each thought.
    if (seed.with(11).below(4) == 1)
        review.content.replace(QStringLiteral(". "), QStringLiteral(".\n"));
    // Looks at the stars after the possible reversal, so a complaint whose one star turned into
    // five can end in hearts as well.
    if (review.rating == 5 && seed.with(12).below(3) == 0) {
        // One more than the number of endings: with five of them the draw is 0 to 5, where 0 to 4
        // pick an ending and 5 stands for the storefront's flag. Without the size test, 5 would
        // read past the array.
        const auto mark = seed.with(13).below(delight.size() + 1);
        review.content += mark < delight.size() ? QString::fromUtf8(delight[mark])
                                                : QLatin1Char(' ') + flagOf(storefront.code);
    }
    // Index 0 is English. About one English review in 25 gets this title in place of its own, with
    // one very long word that has no space to break at.
    if (language == 0 && seed.with(14).below(25) == 0)
        review.title = QStringLiteral("Sooooooooooooooooooooooooooooooooooooooooooooooo gooood!!!!!!!!!!!!");
    // Reviews lie 7 hours apart, each moved back by less than 3 hours more. Position 0 is under 3
    // hours before the start of today, position 1 between 7 and 10, position 2 between 14 and 17.
    // As the extra part is shorter than the step, dates strictly fall with the position, and the
    // list is newest first without sorting. An extra of 7 hours or more could break that.
    review.updated =
        startOfTodayUtc().addSecs(-qint64(position) * 7 * 3600 - qint64(seed.with(7).below(3 * 3600)));
    // One review in six can have up to 299 votes, the others 0 to 7, so equal votes are common and
    // the sort by votes has to deal with ties.
    review.votes = seed.with(8).below(6) == 0 ? int(seed.with(9).below(300)) : int(seed.with(9).below(8));
    return review;
}

// Each visitor writes at most once about an app in a storefront, at a place of its own.
void addVisitors(std::vector<InventedReview>& reviews, const InventedApp& app, const Storefront& storefront) {
    // A seed of its own, so the visitors' places do not follow the draws for the review count or
    // for single reviews.
    const Seed seed = Seed(quint64(app.id)).with(storefront.code).with(QStringLiteral("visitors"));
    for (std::size_t index = 0; index < visitorReviews.size(); ++index) {
        // Draws from about five times as many places as there are reviews, so each visitor turns
        // up in roughly one list in five. With 100 reviews there are 501 places, and 0 to 99 hit
        // the list. The + 1 keeps the limit above zero for an empty list, where the draw is then
        // skipped by the test below.
        const auto position = seed.with(quint64(index)).below(quint64(reviews.size()) * 5 + 1);
        if (position >= reviews.size())
            continue;
        const VisitorReview& visitor = visitorReviews[index];
        // The visitor takes over an existing review instead of adding one. Id, version, date and
        // votes stay, so neither the count nor the order by date changes.
        InventedReview& review = reviews[std::size_t(position)];
        review.author = QString::fromUtf8(visitor.author);
        review.title = QString::fromUtf8(visitor.title);
        review.content = QString::fromUtf8(visitor.body);
        review.rating = visitor.rating;
    }
}

// Two customers who happen to write the same words about the same version under the same nickname are
// told apart by a number, as the store does: no review is ever repeated under a new id.
void keepEachReviewOnce(std::vector<InventedReview>& reviews) {
    // Goes through the list from the newest review on: the first to use a combination keeps its
    // name and later ones are changed. It therefore has to see the whole list in one fixed order,
    // or a review's author could differ from page to page.
    QSet<QString> seen;
    for (InventedReview& review : reviews) {
        // Built anew on each call, because the loop below changes the author. The separator
        // character keeps the parts apart: without it, author "ab" with title "c" would look like
        // "a" with "bc". Stars, date and version are not compared, though a version named in the
        // content counts as part of it.
        const auto key = [&] { return review.author + u'\x1f' + review.title + u'\x1f' + review.content; };
        // The numbers pile up on the name: a second "Tom" with the same words becomes "Tom2", and
        // if that is taken too, "Tom23". The loop ends at the first name not yet seen with these
        // words.
        for (int suffix = 2; seen.contains(key()); ++suffix)
            review.author += QString::number(suffix);
        seen.insert(key());
    }
}

} // namespace

// Returns one string per topic, the genre's own first and then the shared complaints, each holding
// all its tellings. As title and body may come from different tellings of a topic, both are still
// found in the same string. {app} and {ver} stay as written, so a finished review's content does
// not always match word for word.
QStringList reviewTopicsOf(int genreId, ReviewLanguage language) {
    // Ends title and body each with a line break, so that joined tellings do not run into each
    // other.
    const auto told = [](const ToldReview& words) {
        return QString::fromUtf8(words.title) + QLatin1Char('\n') + QString::fromUtf8(words.body) +
               QLatin1Char('\n');
    };
    QStringList texts;
    // A genre without topics in this language adds nothing, and the result then holds only the
    // shared complaints.
    for (const GenreReviewTopic& topic : genreReviewTopics(genreId, language))
        texts << told({topic.told[0].title, topic.told[0].body}) +
                     told({topic.told[1].title, topic.told[1].body});
    for (std::size_t shared = 0; shared < sharedComplaints; ++shared) {
        QString text = told(sharedTopics[shared].words[std::size_t(language)]);
        // English has to read its own table, since its slot in otherRetellings is empty.
        if (language == ReviewLanguage::english)
            text += told(englishRetellings[shared][0]) + told(englishRetellings[shared][1]);
        else
            text += told(otherRetellings[shared][std::size_t(language)]);
        // The same condition as in wordsOf. The two must change together, or reviews would use
        // words that their topic does not list here.
        if (language == ReviewLanguage::chinese && shared == 0)
            text += told(chineseCrashRetellings[0]) + told(chineseCrashRetellings[1]);
        texts << text;
    }
    return texts;
}

// Builds the whole list on each call and cuts the page out at the end. Nothing is kept between
// calls; pages fit together because each call works out the same list, as long as the day does not
// change in between.
std::vector<InventedReview> inventedReviewPage(const InventedApp& app, const Storefront& storefront, int page,
                                               ReviewOrder order) {
    const int count = reviewCount(app, storefront);
    // With 120 reviews, page 3 starts at 100 and holds 20, while page 4 would start at 150 and is
    // empty. An app without reviews fails already on page 1, as 0 >= 0. The bounds on the page
    // come first, so the product is only worked out for pages 1 to 10.
    if (page < 1 || page > maxPages || (page - 1) * reviewsPerPage >= count)
        return {};
    // All reviews are needed even for one page: visitors are placed by the length of the list,
    // repeats are found by comparing with earlier reviews, and the votes are sorted across all of
    // them.
    std::vector<InventedReview> all;
    all.reserve(std::size_t(count));
    for (int position = 0; position < count; ++position)
        all.push_back(reviewAt(app, storefront, position));
    // Has to run while the list is still in order of position, so that a visitor replaces the same
    // review for either sort order.
    addVisitors(all, app, storefront);
    // Comes after the visitors, since their words would not be covered by a check made earlier,
    // and before the sort, so an author's number does not depend on the order asked for.
    keepEachReviewOnce(all);
    // Most recent needs no step here, because the list was built newest first. The stable sort
    // keeps that order among reviews with equal votes, which would otherwise be free to move.
    if (order == ReviewOrder::mostHelpful)
        std::stable_sort(all.begin(), all.end(),
                         [](const InventedReview& a, const InventedReview& b) { return a.votes > b.votes; });
    const auto first = all.begin() + (page - 1) * reviewsPerPage;
    // The last page may be shorter, so the end is limited to what is left. The type is named
    // because the page size is an int and the iterator difference is not, and std::min needs both
    // alike.
    return {first, first + std::min<std::ptrdiff_t>(reviewsPerPage, all.end() - first)};
}

} // namespace tavlin::standins
