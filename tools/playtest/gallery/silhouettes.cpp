// Checks that fighters can be told apart by shape alone.

#include "data/heroes/forms.h"
#include "engine/anim/puppet.h"
#include "engine/anim/rig.h"
#include "playtest/driver.h"
#include "playtest/gallery/sheet.h"
#include "playtest/registry.h"
#include "playtest/report.h"

namespace {
/// The least share of their joint area in which two shapes must differ.
constexpr float kBetweenFamilyHeads = 0.12f;
// Asked only of the first forms of two families, and of their whole bodies.
constexpr float kBetweenFamilies = 0.12f;
// Forms of one family may be much closer: of 1000 samples that the two cover together, 50 must
// belong to just one of them.
constexpr float kWithinFamily = 0.05f;

using Mask = std::vector<bool>;

/// Every form in one pose and at one size, so that neither can pass for a difference in design.
std::vector<Mask> Trace(Renderer& renderer, const Sheet& sheet, bool headOnly) {
    const int count = static_cast<int>(Forms::All().size());
    const Rect cell = sheet.Cell();
    const auto pages = sheet.Draw(renderer, count, [&](Painter& painter, int form) {
        // A form's index is also the name of its look and its cell on the sheet, so all three must
        // keep the same order. No caption is written here, as its white letters would count as
        // part of the shape.
        const Look& look = Look::Named(std::to_string(form));
        if (headOnly) {
            // Only the head and hair are drawn, without a puppet or a pose, so that a body cannot
            // hide headgear that is too much alike.
            painter.Transform(Affine::Trs({cell.w / 2, cell.h * 0.7f}, 0, Vec2(cell.h / 170)));
            for (const Look::Slot slot : {Look::Head, Look::Hair}) {
                painter.Draw(look[slot].silhouette);
            }
            return;
        }
        // The origin is the middle of the cell's lower edge. In a cell 120 high the scale is a
        // third, divided by the look's size, so a look of size 2 is drawn at a sixth.
        painter.Transform(Affine::Trs({cell.w / 2, cell.h}, 0, Vec2(cell.h / 360 / look.size)));
        Puppet(look, Pose::Named("hold")).DrawSilhouette(painter, Colors::kWhite);
    });

    std::vector<Mask> masks(count);
    for (int form = 0; form < count; ++form) {
        // Corner wraps by itself but does not tell the page, so that is worked out here: with 144
        // cells a page, form 150 is on pages[1].
        const Pixels& page = pages[form / (sheet.columns * sheet.rows)];
        const glm::ivec2 corner = sheet.Corner(form);
        // Every second pixel each way is enough: a cell of 120 by 120 gives 3600 samples. Each
        // mask is filled in the same order and to the same length, which Difference relies on.
        for (int y = 0; y < ToInt(cell.h); y += 2) {
            for (int x = 0; x < ToInt(cell.w); x += 2) {
                masks[form].push_back(page.At(corner.x + x, corner.y + y).g > 0.5f);
            }
        }
    }
    return masks;
}

// Gives the samples in just one shape as a share of those in either: 0 for equal shapes, 1 for
// shapes that never overlap. With 300 samples shared and 50 more in each, that is 100 of 400, or
// 0.25. Both masks must be of one length.
float Difference(const Mask& a, const Mask& b) {
    float either = 0;
    float onlyOne = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool inA = a[i];
        const bool inB = b[i];
        either += inA || inB ? 1 : 0;
        onlyOne += inA != inB ? 1 : 0;
    }
    return Ratio(onlyOne, either);
}

void CompareSilhouettes(Driver& driver) {
    const std::vector<Mask> bodies = Trace(driver.TheRenderer(), {"silhouettes", 16, 9}, false);
    const std::vector<Mask> heads = Trace(driver.TheRenderer(), {"heads", 16, 9}, true);
    const std::vector<FormData>& forms = Forms::All();

    std::map<Characters, std::size_t> founder;
    // try_emplace leaves an existing entry alone, so the founder is the family's form with the
    // lowest index.
    for (std::size_t a = 0; a < forms.size(); ++a) founder.try_emplace(forms[a].family, a);
    for (std::size_t a = 0; a < forms.size(); ++a) {
        for (std::size_t b = a + 1; b < forms.size(); ++b) {
            const auto require = [&](const std::vector<Mask>& masks, float least,
                                     const char* what) {
                const float difference = Difference(masks[a], masks[b]);
                if (difference >= least) return;
                Report::Fail(fmt::format("{} and {} differ by only {:.0f}% in {}", forms[a].name,
                                         forms[b].name, difference * 100, what));
            };
            if (forms[a].family == forms[b].family) {
                const bool aDark = Look::Named(std::to_string(a)).dark;
                const bool bDark = Look::Named(std::to_string(b)).dark;
                // Within a family, a dark look and one that is not dark are never held against
                // each other; only pairs that agree in this must differ in shape.
                if (aDark == bDark) require(bodies, kWithinFamily, "shape");
            } else if (founder[forms[a].family] == a && founder[forms[b].family] == b) {
                // Across families only the founders meet. If forms 0 and 1 are one family and 2
                // and 3 another, just 0 and 2 are compared, and they must differ both as bodies
                // and in the head alone.
                require(bodies, kBetweenFamilies, "shape");
                require(heads, kBetweenFamilyHeads, "headgear");
            }
        }
    }
}

const Register<GallerySection> section{{"silhouettes", CompareSilhouettes}};
}  // namespace
