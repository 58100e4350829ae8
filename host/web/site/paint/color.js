export const cssColor = (rgb, alpha = 1) =>
  `rgba(${rgb >> 16}, ${(rgb >> 8) & 0xff}, ${rgb & 0xff}, ${alpha})`;
