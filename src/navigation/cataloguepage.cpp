#include "navigation/cataloguepage.h"
#include "platform/texts.h"

#include "core/catalogue.h"
#include "core/designpictures.h"
#include "core/navigator.h"

namespace contalino {

namespace {
struct PageLayout {
    Rect label1;
    int pictureX, pictureY;
};
// Indexed directly by page number, so entry 0 is an empty filler and page must be 1 to 5.
constexpr PageLayout kLayouts[6] = {{},
                                    {{1320, 5040, 855, 375}, 360, 4920},
                                    {{1440, 5040, 1575, 375}, 480, 5040},
                                    {{1560, 5280, 1095, 375}, 480, 5160},
                                    {{1560, 5280, 1575, 375}, 360, 5040},
                                    {{1680, 5400, 1335, 375}, 480, 5160}};
}  // namespace

CataloguePage::CataloguePage(App& app, int page)
    : Screen(contalino::screenName(cataloguePage(page)), catalogue::pageBackground(page)), app_(app), page_(page) {
    setMousePointer(Pointer::Custom);
    scanByRows = true;  // ten exercises: a child who scans reaches them by rows
    const Font font{QStringLiteral("Arial"), 14.25, true};
    const int ys[5] = {120, 960, 1800, 2640, 3480};
    const int ysPage2[5] = {240, 1080, 1920, 2760, 3600};
    const int count = catalogue::exercisesOnPage(page);
    for (int i = 0; i < count; ++i) {
        const Exercise& e = catalogue::exercise(page, i);
        const int x = i < 5 ? 240 : (page == 5 ? 4680 : 4800);
        const int* column = page == 2 ? ysPage2 : ys;
        const int y = column[i % 5];
        Button& b = add<Button>(QString::fromLatin1(e.buttonName),
                                ButtonDesign{.caption = catalogue::caption(e), .rect = {x, y, 4095, 615}, .font = font});
        speakOnHover(b, catalogue::caption(e));
        const ScreenId target = e.screen();
        b.onClick = [this, target] { app_.navigator->show(target); };
        buttons_.push_back(&b);
    }
    indietro_ = &add<Button>(QStringLiteral("Command1"), ButtonDesign{.caption = tr("&indietro"), .rect = {4800, 4680, 1905, 1095},
                                                                      .font = font, .picture = designs::picture("indietro")});
    indietro_->onClick = [this] { app_.navigator->show(page_ == 1 ? ScreenId::FormMenu : cataloguePage(page_ - 1)); };
    if (page < 5) {
        avanti_ = &add<Button>(QStringLiteral("BottoneAvanti"), ButtonDesign{.caption = tr("&avanti"), .rect = {6840, 4680, 1905, 1095},
                                                                             .font = font, .picture = designs::picture("avanti")});
        avanti_->onClick = [this] { app_.navigator->show(cataloguePage(page_ + 1)); };
    }
    add<Label>(QStringLiteral("Label1"), LabelDesign{.caption = QStringLiteral("%1 / 5").arg(page), .rect = kLayouts[page].label1,
                                                     .font = {QStringLiteral("MS Sans Serif"), 18, true}, .wordWrap = false});
    add<PictureBox>(QStringLiteral("Picture1"), PictureBoxDesign{.rect = {kLayouts[page].pictureX, kLayouts[page].pictureY, 615, 615},
                                                                 .picture = designs::picture("creatura"), .accessibleName = tr("creatura")});
}

}  // namespace contalino
