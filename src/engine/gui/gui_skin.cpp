/*
 * Builds a skin by laying the keys of a YAML text over a copy of the default skin. GuiSkin::load
 * reads the file and hands its text to parse, which walks the document while a SkinReader gathers
 * the faults, so one attempt can report several. A single fault rejects the whole skin: the caller
 * gets nullptr and the joined messages. A registered loader connects load to the asset system for
 * the ".guiskin" extension.
 */
#include "engine/gui/gui_skin.h"

#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/yaml_file.h"

namespace hf {

namespace {

// Collects the errors of one skin file as "file:line: key: message".
class SkinReader final : public LoadContext {
 public:
  explicit SkinReader(std::string file) : file_(std::move(file)) {}

  void read_style(const YAML::Node& n, const std::string& key, GuiStyle& style) {
    // Stored before the fields are read, because errors raised during the read take their prefix
    // from it.
    key_ = key;
    FieldCodec<GuiStyle>::read(n, style, *this);
  }
  void error(const YAML::Node& at, const std::string& message) override {
    errors_ += fmt::format("{}{}:{}: {}{}", errors_.empty() ? "" : "\n", file_,
                           at.Mark().line + 1, key_.empty() ? "" : key_ + ": ", message);
  }
  // Reported at once as a fault; the assign callback is dropped, so nothing is left to resolve
  // later.
  void defer_reference(const YAML::Node& at, std::string, AssignReference) override {
    error(at, "a skin cannot refer to scene objects");
  }
  std::shared_ptr<void> load_asset(std::type_index, const std::string&, const YAML::Node& at) override {
    error(at, "a skin cannot load assets");
    return nullptr;
  }
  void set_key(std::string key) { key_ = std::move(key); }
  const std::string& errors() const { return errors_; }

 private:
  std::string file_;
  std::string key_;
  std::string errors_;
};

GuiSkin make_default_skin() {
  GuiSkin skin;
  skin.box.alignment = Alignment::upper_center;
  skin.box.padding = 4;
  skin.box.background = {0.08f, 0.08f, 0.08f, 0.75f};
  skin.button.alignment = Alignment::middle_center;
  skin.button.word_wrap = false;
  skin.button.padding = 4;
  skin.button.background = {0.22f, 0.22f, 0.22f, 0.9f};
  skin.button.hover_background = {0.32f, 0.32f, 0.32f, 0.9f};
  skin.button.active_background = {0.12f, 0.12f, 0.12f, 0.95f};
  return skin;
}

// Initialising this constant is what performs the registration; its value is not read here.
[[maybe_unused]] const bool registered = Assets::register_loader<GuiSkin>(
    [](const std::filesystem::path& file, std::string& error) { return GuiSkin::load(file, error); },
    {".guiskin"});

}  // namespace

const GuiStyle* GuiSkin::find(std::string_view name) const {
  auto it = styles.find(name);
  return it == styles.end() ? nullptr : &it->second;
}

const GuiSkin& GuiSkin::default_skin() {
  // Built on first use and then shared as a constant, so parse must copy it before changing
  // anything.
  static const GuiSkin skin = make_default_skin();
  return skin;
}

std::shared_ptr<GuiSkin> GuiSkin::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read GUI skin " + file.string();
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string(), error);
}

namespace {
void read_skin(const YAML::Node& doc, GuiSkin& skin_out, SkinReader& reader) {
  GuiSkin* skin = &skin_out;
  // An empty document is null and is accepted; the loop then finds no entries and the skin stays
  // equal to the default.
  if (!doc.IsNull() && !doc.IsMap()) {
    reader.error(doc, "expected a map of styles (label, box, button, styles)");
  } else {
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = codec::node_text(it->first);
      if (key == "label") {
        reader.read_style(it->second, key, skin->label);
      } else if (key == "box") {
        reader.read_style(it->second, key, skin->box);
      } else if (key == "button") {
        reader.read_style(it->second, key, skin->button);
      } else if (key == "styles" && (it->second.IsMap() || it->second.IsNull())) {
        for (auto s = it->second.begin(); s != it->second.end(); ++s) {
          std::string name = codec::node_text(s->first);
          // Starts from the default skin's label, not the label this file sets, so the order of
          // keys in the file does not matter. The assignment also resets a name that appears
          // twice, leaving only the later entry's values.
          GuiStyle& style = skin->styles[name] = GuiSkin::default_skin().label;
          reader.read_style(s->second, "styles." + name, style);
        }
      } else if (key == "styles") {
        reader.set_key(key);
        reader.error(it->second, "expected a map of named styles");
      } else {
        // Cleared so that the message does not carry the prefix of a style read earlier.
        reader.set_key("");
        reader.error(it->first, fmt::format("unknown key '{}' (one of: label, box, button, styles)", key));
      }
    }
  }
}
}  // namespace

std::shared_ptr<GuiSkin> GuiSkin::parse(const std::string& yaml, const std::string& file_name,
                                        std::string& error) {
  YAML::Node doc;
  YamlFault fault;
  if (!parse_yaml(yaml, doc, fault)) {
    error = fmt::format("{}:{}: {}", file_name, fault.line, fault.message);
    return nullptr;
  }
  auto skin = std::make_shared<GuiSkin>(default_skin());
  SkinReader reader(file_name);
  // Node conversions and lookups in yaml-cpp can throw, so the walk is guarded and the half-filled
  // skin is discarded with the pointer.
  try {
    read_skin(doc, *skin, reader);
  } catch (const YAML::Exception& e) {
    // A shape no reader foresaw is still one fault at its line.
    error = fmt::format("{}:{}: {}", file_name, e.mark.line + 1, e.msg);
    return nullptr;
  }
  if (!reader.errors().empty()) {
    error = reader.errors();
    return nullptr;
  }
  return skin;
}

}  // namespace hf
