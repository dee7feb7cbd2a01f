/*
 * Turns a HistogramChart whose geometry is already laid out into SVG text. A white rectangle the
 * size of the chart goes first, then the bars, then the lines, then the texts, so each later group
 * paints over the earlier ones. Number writes every coordinate and size. Escaped makes label text
 * fit for XML, and Hex and StrokeStyle turn the chart's colours and stroke kinds into attributes.
 */
#include "results/histogram_svg.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace mnx {

namespace {

// A coordinate with two decimals at most, "." as decimal separator whatever
// the locale.
std::string Number(double v) {
  // NaN or infinity would make an invalid attribute, so it is drawn at 0 instead.
  if (!std::isfinite(v)) v = 0;
  char buffer[32];
  // The value is rounded to hundredths before formatting, and std::to_chars ignores the locale.
  // For example, 12.345 is written as "12.35" and 3 as "3.00" before the trimming below.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::round(v * 100) / 100,
                    std::chars_format::fixed, 2)
          .ptr;
  std::string s(buffer, end);
  while (s.back() == '0') s.pop_back();
  // The fixed format always gives a '.', so the zero-stripping above stops at the '.' at the
  // latest. Then a bare '.' goes too: "3.00" becomes "3." and then "3", while "1.50" becomes
  // "1.5".
  if (s.back() == '.') s.pop_back();
  // A small negative value such as -0.004 rounds to -0 and would read as "-0", so it is written as
  // plain "0".
  return s == "-0" ? "0" : s;
}

// Escapes the four characters that XML gives meaning to and drops every byte below 0x20, including
// tab and line breaks. Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Control characters have no place in XML.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}

// Each channel becomes two lowercase hex digits from its high and low nibble. For example, red
// 255, green 10 and blue 0 give "#ff0a00".
std::string Hex(ChartColour c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out = "#";
  for (const int v : {c.red, c.green, c.blue}) {
    out += kDigits[(v >> 4) & 15];
    out += kDigits[v & 15];
  }
  return out;
}

std::string StrokeStyle(ChartStroke stroke) {
  switch (stroke) {
    case ChartStroke::Axis:
      return R"(stroke="#000000" stroke-width="1")";
    case ChartStroke::Mean:
      return "stroke=\"" + Hex(kChartMark) + "\" stroke-width=\"2\"";
    case ChartStroke::Spread:
      return "stroke=\"" + Hex(kChartMark) +
             "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"";
  }
  return {};
}

std::string_view Anchor(ChartAnchor anchor) {
  switch (anchor) {
    case ChartAnchor::Start:
      return "start";
    case ChartAnchor::Middle:
      return "middle";
    case ChartAnchor::End:
      return "end";
  }
  return {};
}

}  // namespace

// The viewBox matches the width and height, so one user unit is one pixel of the chart.
std::string HistogramSvg(const HistogramChart& chart) {
  const std::string w = Number(chart.width);
  const std::string h = Number(chart.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  for (const ChartBox& b : chart.bars) {
    out += "<rect x=\"" + Number(b.x) + "\" y=\"" + Number(b.y) +
           "\" width=\"" + Number(b.width) + "\" height=\"" + Number(b.height) +
           "\" fill=\"" + Hex(kChartBarFill) + "\" stroke=\"" +
           Hex(kChartBarEdge) + "\" stroke-width=\"1\"/>\n";
  }
  for (const ChartLine& l : chart.lines) {
    out += "<line x1=\"" + Number(l.x1) + "\" y1=\"" + Number(l.y1) +
           "\" x2=\"" + Number(l.x2) + "\" y2=\"" + Number(l.y2) + "\" ";
    out += StrokeStyle(l.stroke);
    out += "/>\n";
  }
  for (const ChartText& t : chart.texts) {
    out += "<text x=\"" + Number(t.x) + "\" y=\"" + Number(t.y) +
           "\" font-family=\"sans-serif\" font-size=\"" +
           Number(kChartFontPixels) + "\" text-anchor=\"";
    out += Anchor(t.anchor);
    out += "\">" + Escaped(t.text) + "</text>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace mnx
